// The licence window's registration with the framework: its class table,
// the implicit instance accessor and the event-handled query.

#include "info/win_license.h"

#include "framework/layout/window_class.h"

namespace {

using framework::Visibility;

// Describes winLicense to the framework: its name with DesktopWindow's table as base, and the
// member signatures with _CreateControls0 hidden. It routes Layout, CreateControls and Opening to
// their methods, sets Opening as the default event, and adds a factory that makes a fresh
// winLicense.
std::unique_ptr<framework::ClassTable> BuildWinLicenseClass() {
  return framework::ClassTableBuilder("winLicense.winLicense", &framework::DesktopWindow::Lookup())
      .Members({
          {"winLicense.Layout", "()"},
          {"winLicense.CreateControls", "()"},
          {"winLicense._CreateControls0", "()", Visibility::Public, {{"Hidden", ""}}},
          {"winLicense.txtLicense", "() As DesktopTextArea"},
          {"winLicense.btnOK", "() As DesktopBevelButton"},
          {"winLicense.btnOK_Pressed", "(DesktopBevelButton)"},
          {"winLicense.Event_Opening", "()"},
          {"winLicense.IsEventImplemented", "(String) As Boolean", Visibility::Private},
      })
      .Hook(framework::Events::Layout, framework::Hook(&winLicense::Layout))
      .Hook(framework::Events::CreateControls, framework::Hook(&winLicense::CreateControls))
      .Hook(framework::Events::Opening, framework::Hook(&winLicense::Event_Opening))
      .ClassAttribute("DefaultEvent", "Opening")
      .Factory([] { return framework::Ref<framework::Object>(std::make_shared<winLicense>()); })
      .Build();
}

// Holds the table that BuildWinLicenseClass makes; ctblinit, which start-up lists in the program's
// initialiser table, fills it, and Lookup and ClassInfo read it.
framework::ClassTableSlot licenseWindowClass(BuildWinLicenseClass);

}  // namespace

void winLicense::ctblinit() { licenseWindowClass.Init(); }
const framework::ClassTable& winLicense::Lookup() { return licenseWindowClass.Get(); }
// Finds or makes the licence window through its class table; the About window's licence button and
// this window's OK button both act on what it returns.
framework::Ref<winLicense> winLicense::ImplicitInstance() { return framework::ImplicitWindow<winLicense>(Lookup()); }

bool winLicense::IsEventImplemented(const std::string& eventName) const {
  return framework::IsEventHandled(*this, "winLicense", eventName, true);
}
