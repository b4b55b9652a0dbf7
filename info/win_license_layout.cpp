// The licence window's creation: window settings, its two controls with
// their colours and the OK button's binding, and the control accessors.

#include "framework/layout/window_class.h"
#include "framework/layout/layout_record_applier.h"
#include "info/win_license.h"
#include "info/win_license_records.h"

using framework::DesktopBevelButton;
using framework::DesktopTextArea;
using framework::Ref;
using framework::ControlNamed;
using framework::NewColorGroup;

// Runs on the Layout event: sets the background colour first, then applies the window's layout
// record.
void winLicense::Layout() {
  SetBackgroundColor(NewColorGroup(framework::Color{0x00FFFFFF}));
  framework::ApplyLayoutRecord(*this, win_license_records::kWindow);
}

void winLicense::CreateControls() { framework::CreateControlsOf(*this); }

// Adds the text area, then the OK button, matching their tab indices 0 and 1. Colours are set
// before each record is applied. The names must match the records' Name entries and the accessors'
// lookup strings.
void winLicense::CreateControls0() {
  auto text = framework::AddNewControl<DesktopTextArea>(*this, "txtLicense");
  text->SetBackgroundColor(NewColorGroup(std::uint64_t{0xFFFFFF}));
  text->SetTextColor(NewColorGroup(std::uint64_t{0}));
  framework::ApplyLayoutRecord(*text, win_license_records::kTxtLicense);

  auto ok = framework::AddNewControl<DesktopBevelButton>(*this, "btnOK");
  ok->SetBackgroundColor(NewColorGroup(framework::Color{0x0080FF80}));
  ok->SetTextColor(NewColorGroup(std::uint64_t{0}));
  framework::ApplyLayoutRecord(*ok, win_license_records::kBtnOK);
  // Pressing OK runs btnOK_Pressed, which closes the licence window.
  framework::BindEvent(*ok, &DesktopBevelButton::AddPressedHandler, *this, &winLicense::btnOK_Pressed);
}

// Each accessor looks its control up by name on every call.
Ref<DesktopTextArea> winLicense::txtLicense() { return ControlNamed<DesktopTextArea>(this, "txtLicense"); }
Ref<DesktopBevelButton> winLicense::btnOK() { return ControlNamed<DesktopBevelButton>(this, "btnOK"); }
