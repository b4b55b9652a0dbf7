// The About window's creation: window settings, its seven controls with
// their colours, picture and event bindings, and the control accessors.

#include "framework/layout/window_class.h"
#include "framework/layout/layout_record_applier.h"
#include "info/donate_paypal.h"
#include "info/win_about.h"
#include "info/win_about_records.h"

using framework::DesktopButton;
using framework::DesktopImageViewer;
using framework::DesktopLabel;
using framework::Ref;
using framework::ControlNamed;
using framework::NewColorGroup;

// Runs on the Layout event: sets the background colour first, then applies the window's layout
// record.
void winAbout::Layout() {
  SetBackgroundColor(NewColorGroup(framework::Color{0x00FFFFFF}));
  framework::ApplyLayoutRecord(*this, win_about_records::kWindow);
}

// Runs on the CreateControls event and hands control creation to the framework.
void winAbout::CreateControls() { framework::CreateControlsOf(*this); }

namespace {

// A label in black text, laid out by its record.
void AddInformationLabel(winAbout& window, const std::string& name, framework::LayoutRecordBytes record) {
  // The name given here is the one the accessors later look up, so it must match both the
  // accessor's string and the record's Name entry.
  auto label = framework::AddNewControl<DesktopLabel>(window, name);
  label->SetTextColor(NewColorGroup(std::uint64_t{0}));
  framework::ApplyLayoutRecord(*label, record);
}

// A push button laid out by its record, its Pressed bound to the handler.
void AddPushButton(winAbout& window, const std::string& name, framework::LayoutRecordBytes record,
                   void (winAbout::*handler)(DesktopButton&)) {
  auto button = framework::AddNewControl<DesktopButton>(window, name);
  framework::ApplyLayoutRecord(*button, record);
  framework::BindEvent(*button, &DesktopButton::AddPressedHandler, window, handler);
}

}  // namespace

// Adds the seven controls in the order of their tab indices, 0 through 6. Each name must equal the
// record's Name entry and the accessor's lookup string, or the accessors and records no longer
// refer to the same control.
void winAbout::CreateControls0() {
  AddInformationLabel(*this, "lblProgramName", win_about_records::kLblProgramName);
  AddInformationLabel(*this, "lblVersionNumber", win_about_records::kLblVersionNumber);
  AddInformationLabel(*this, "lblCopywrite", win_about_records::kLblCopywrite);
  AddPushButton(*this, "Button1", win_about_records::kButton1, &winAbout::Button1_Pressed);

  // The link label is built inline, not through AddInformationLabel, because it takes its own text
  // colour. It also gets a MouseDown binding that opens the web site.
  auto link = framework::AddNewControl<DesktopLabel>(*this, "lblLink");
  link->SetTextColor(NewColorGroup(framework::Color{0x000000FF}));
  framework::ApplyLayoutRecord(*link, win_about_records::kLblLink);
  framework::BindEvent(*link, &DesktopLabel::AddMouseDownHandler, *this, &winAbout::lblLink_MouseDown);

  auto donate = framework::AddNewControl<DesktopImageViewer>(*this, "imgDonate");
  // The donate picture is set before the record is applied; ScaleDonateImage stretches it to the
  // viewer's size when the window opens.
  donate->SetImage(DonatePayPal());
  framework::ApplyLayoutRecord(*donate, win_about_records::kImgDonate);
  framework::BindEvent(*donate, &DesktopImageViewer::AddMouseDownHandler, *this, &winAbout::imgDonate_MouseDown);

  AddPushButton(*this, "btnLicense", win_about_records::kBtnLicense, &winAbout::btnLicense_Pressed);
}

// Each accessor looks its control up by name on every call, so no reference is kept between calls.
Ref<DesktopLabel> winAbout::lblProgramName() { return ControlNamed<DesktopLabel>(this, "lblProgramName"); }
Ref<DesktopLabel> winAbout::lblVersionNumber() { return ControlNamed<DesktopLabel>(this, "lblVersionNumber"); }
Ref<DesktopLabel> winAbout::lblCopywrite() { return ControlNamed<DesktopLabel>(this, "lblCopywrite"); }
Ref<DesktopButton> winAbout::Button1() { return ControlNamed<DesktopButton>(this, "Button1"); }
Ref<DesktopLabel> winAbout::lblLink() { return ControlNamed<DesktopLabel>(this, "lblLink"); }
Ref<DesktopImageViewer> winAbout::imgDonate() { return ControlNamed<DesktopImageViewer>(this, "imgDonate"); }
Ref<DesktopButton> winAbout::btnLicense() { return ControlNamed<DesktopButton>(this, "btnLicense"); }
