// The main window's menu commands.

#include "drawing/window1.h"
#include "framework/object/cast.h"
#include "info/win_about.h"
#include "info/win_license.h"

// Shows the About window with no parent, failing through NotNil if there is none.
bool Window1::HelpAbout_Action() {
  framework::NotNil(winAbout::ImplicitInstance(), "About window")->Show(nullptr);
  return true;
}

bool Window1::HelpLicenseAgreement_Action() {
  framework::NotNil(winLicense::ImplicitInstance(), "licence window")->Show(nullptr);
  return true;
}

// Returns true whether or not a file was saved.
bool Window1::FileSaveasPNG_Action() {
  SaveBufferAsPNG();
  return true;
}
