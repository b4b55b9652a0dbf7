// The licence window's creation: window settings, its two controls with
// their colours and the OK button's binding, and the control accessors.

#include "app/window_class.h"
#include "framework/layout_record_applier.h"
#include "info/win_license.h"
#include "info/win_license_records.h"

using framework::DesktopBevelButton;
using framework::DesktopTextArea;
using framework::Ref;
using program::ControlNamed;
using program::NewColorGroup;

void winLicense::Layout() {
  SetBackgroundColor(NewColorGroup(framework::Color{0x00FFFFFF}));
  framework::ApplyLayoutRecord(*this, win_license_records::kWindow);
}

void winLicense::CreateControls() { program::CreateControlsOf(*this); }

void winLicense::CreateControls0() {
  program::AddNewControl<DesktopTextArea>(*this, "txtLicense");
  ControlNamed<DesktopTextArea>(this, "txtLicense")->SetBackgroundColor(NewColorGroup(std::uint64_t{0xFFFFFF}));
  ControlNamed<DesktopTextArea>(this, "txtLicense")->SetTextColor(NewColorGroup(std::uint64_t{0}));
  framework::ApplyLayoutRecord(*ControlNamed<DesktopTextArea>(this, "txtLicense"), win_license_records::kTxtLicense);

  program::AddNewControl<DesktopBevelButton>(*this, "btnOK");
  ControlNamed<DesktopBevelButton>(this, "btnOK")->SetBackgroundColor(NewColorGroup(framework::Color{0x0080FF80}));
  ControlNamed<DesktopBevelButton>(this, "btnOK")->SetTextColor(NewColorGroup(std::uint64_t{0}));
  framework::ApplyLayoutRecord(*ControlNamed<DesktopBevelButton>(this, "btnOK"), win_license_records::kBtnOK);
  ControlNamed<DesktopBevelButton>(this, "btnOK")
      ->AddPressedHandler([this, handler = &winLicense::btnOK_Pressed](DesktopBevelButton& b) { (this->*handler)(b); });
}

Ref<DesktopTextArea> winLicense::txtLicense() { return ControlNamed<DesktopTextArea>(this, "txtLicense"); }
Ref<DesktopBevelButton> winLicense::btnOK() { return ControlNamed<DesktopBevelButton>(this, "btnOK"); }
