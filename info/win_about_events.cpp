// The About window's behaviour: its texts and scaled donate image at
// opening, OK hiding it, the licence button, and the two web pages.

#include <string>

#include "app/app.h"
#include "framework/object/cast.h"
#include "framework/pictures/graphics.h"
#include "framework/pictures/picture.h"
#include "framework/object/strings.h"
#include "framework/runtime/system.h"
#include "info/build_settings.h"
#include "info/program_name.h"
#include "info/web_addresses.h"
#include "info/win_about.h"
#include "info/win_license.h"

using framework::EndOfLine;
using std::string;

void winAbout::Event_Opening() {
  lblProgramName()->SetText(ProgramName());
  const auto app = App::Instance();
  lblVersionNumber()->SetText(std::to_string(app->MajorVersion()) + "." + std::to_string(app->MinorVersion()) +
                              "." + std::to_string(app->BugVersion()));
  lblCopywrite()->SetText("Written by: " + string(build_settings::kAuthorName) + EndOfLine +
                          "Copywrite: " + string(build_settings::kCopyrightDate) + EndOfLine +
                          "Copywrite by: " + string(build_settings::kCopyrightHolder));
  ScaleDonateImage();
}

// Draws the viewer's picture into a new picture of the viewer's size, mapping the whole source
// rectangle onto the whole target. A source of any size is stretched to fit, for example onto the
// 190 by 105 viewer of its layout record. With no picture the viewer is left as it is.
void winAbout::ScaleDonateImage() {
  const auto image = imgDonate()->Image();
  if (!image) return;
  auto scaled = std::make_shared<framework::Picture>(imgDonate()->Width(), imgDonate()->Height());
  scaled->Graphics()->DrawPicture(image, 0, 0, static_cast<double>(scaled->Width()),
                                  static_cast<double>(scaled->Height()), 0, 0, static_cast<double>(image->Width()),
                                  static_cast<double>(image->Height()));
  imgDonate()->SetImage(scaled);
}

// Hides the About window found through its class table rather than closing it, so the next lookup
// returns that same window.
void winAbout::Button1_Pressed(framework::DesktopButton&) {
  framework::NotNil(winAbout::ImplicitInstance(), "About window")->SetVisible(false);
}

void winAbout::btnLicense_Pressed(framework::DesktopButton&) {
  framework::NotNil(winLicense::ImplicitInstance(), "licence window")->SetVisible(true);
}

bool winAbout::lblLink_MouseDown(framework::DesktopLabel&, std::int64_t, std::int64_t) {
  framework::System::GotoURL(WebSiteAddress());
  return false;
}

bool winAbout::imgDonate_MouseDown(framework::DesktopImageViewer&, std::int64_t, std::int64_t) {
  framework::System::GotoURL(DonationPageAddress());
  return false;
}
