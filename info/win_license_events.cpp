// The licence window's behaviour: the text built at opening, OK closing.

#include "framework/object/cast.h"
#include "info/license_text.h"
#include "info/program_name.h"
#include "info/win_license.h"

void winLicense::Event_Opening() { txtLicense()->SetText(LicenseAgreementText(ProgramName())); }

// Closes the licence window found by its class, not necessarily this one:
// the program never makes a second one.
void winLicense::btnOK_Pressed(framework::DesktopBevelButton&) {
  framework::NotNil(winLicense::ImplicitInstance(), "licence window")->Close();
}
