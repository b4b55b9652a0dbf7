// The About window's creation: window settings, its seven controls with
// their colours, picture and event bindings, and the control accessors.

#include "app/window_class.h"
#include "framework/layout_record_applier.h"
#include "info/donate_paypal.h"
#include "info/win_about.h"
#include "info/win_about_records.h"

using framework::DesktopButton;
using framework::DesktopImageViewer;
using framework::DesktopLabel;
using framework::Ref;
using program::ControlNamed;
using program::NewColorGroup;

void winAbout::Layout() {
  SetBackgroundColor(NewColorGroup(framework::Color{0x00FFFFFF}));
  framework::ApplyLayoutRecord(*this, win_about_records::kWindow);
}

void winAbout::CreateControls() { program::CreateControlsOf(*this); }

namespace {

// A label in black text, laid out by its record.
void AddInformationLabel(winAbout& window, const std::string& name, framework::LayoutRecordBytes record) {
  program::AddNewControl<DesktopLabel>(window, name);
  ControlNamed<DesktopLabel>(&window, name)->SetTextColor(NewColorGroup(std::uint64_t{0}));
  framework::ApplyLayoutRecord(*ControlNamed<DesktopLabel>(&window, name), record);
}

// A push button laid out by its record, its Pressed bound to the handler.
void AddPushButton(winAbout& window, const std::string& name, framework::LayoutRecordBytes record,
                   void (winAbout::*handler)(DesktopButton&)) {
  program::AddNewControl<DesktopButton>(window, name);
  framework::ApplyLayoutRecord(*ControlNamed<DesktopButton>(&window, name), record);
  ControlNamed<DesktopButton>(&window, name)->AddPressedHandler([&window, handler](DesktopButton& b) {
    (window.*handler)(b);
  });
}

}  // namespace

void winAbout::CreateControls0() {
  AddInformationLabel(*this, "lblProgramName", win_about_records::kLblProgramName);
  AddInformationLabel(*this, "lblVersionNumber", win_about_records::kLblVersionNumber);
  AddInformationLabel(*this, "lblCopywrite", win_about_records::kLblCopywrite);
  AddPushButton(*this, "Button1", win_about_records::kButton1, &winAbout::Button1_Pressed);

  program::AddNewControl<DesktopLabel>(*this, "lblLink");
  ControlNamed<DesktopLabel>(this, "lblLink")->SetTextColor(NewColorGroup(framework::Color{0x000000FF}));
  framework::ApplyLayoutRecord(*ControlNamed<DesktopLabel>(this, "lblLink"), win_about_records::kLblLink);
  ControlNamed<DesktopLabel>(this, "lblLink")
      ->AddMouseDownHandler([this, handler = &winAbout::lblLink_MouseDown](DesktopLabel& l, std::int64_t x,
                                                                           std::int64_t y) {
        return (this->*handler)(l, x, y);
      });

  program::AddNewControl<DesktopImageViewer>(*this, "imgDonate");
  ControlNamed<DesktopImageViewer>(this, "imgDonate")->SetImage(DonatePayPal());
  framework::ApplyLayoutRecord(*ControlNamed<DesktopImageViewer>(this, "imgDonate"), win_about_records::kImgDonate);
  ControlNamed<DesktopImageViewer>(this, "imgDonate")
      ->AddMouseDownHandler([this, handler = &winAbout::imgDonate_MouseDown](DesktopImageViewer& v, std::int64_t x,
                                                                             std::int64_t y) {
        return (this->*handler)(v, x, y);
      });

  AddPushButton(*this, "btnLicense", win_about_records::kBtnLicense, &winAbout::btnLicense_Pressed);
}

Ref<DesktopLabel> winAbout::lblProgramName() { return ControlNamed<DesktopLabel>(this, "lblProgramName"); }
Ref<DesktopLabel> winAbout::lblVersionNumber() { return ControlNamed<DesktopLabel>(this, "lblVersionNumber"); }
Ref<DesktopLabel> winAbout::lblCopywrite() { return ControlNamed<DesktopLabel>(this, "lblCopywrite"); }
Ref<DesktopButton> winAbout::Button1() { return ControlNamed<DesktopButton>(this, "Button1"); }
Ref<DesktopLabel> winAbout::lblLink() { return ControlNamed<DesktopLabel>(this, "lblLink"); }
Ref<DesktopImageViewer> winAbout::imgDonate() { return ControlNamed<DesktopImageViewer>(this, "imgDonate"); }
Ref<DesktopButton> winAbout::btnLicense() { return ControlNamed<DesktopButton>(this, "btnLicense"); }
