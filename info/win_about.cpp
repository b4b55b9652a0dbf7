// The About window's registration with the framework: its class table, the
// implicit instance accessor and the event-handled query.

#include "info/win_about.h"

#include "framework/layout/window_class.h"

namespace {

using framework::Visibility;

// Describes winAbout to the framework. It names the class with DesktopWindow's table as base and
// lists each member with its signature and visibility. It routes the Layout, CreateControls and
// Opening events to the matching methods, sets Opening as the default event, and adds a factory
// that makes a fresh winAbout.
std::unique_ptr<framework::ClassTable> BuildWinAboutClass() {
  return framework::ClassTableBuilder("winAbout.winAbout", &framework::DesktopWindow::Lookup())
      .Members({
          {"winAbout.Layout", "()"},
          {"winAbout.CreateControls", "()"},
          {"winAbout._CreateControls0", "()", Visibility::Public, {{"Hidden", ""}}},
          {"winAbout.lblProgramName", "() As DesktopLabel"},
          {"winAbout.lblVersionNumber", "() As DesktopLabel"},
          {"winAbout.lblCopywrite", "() As DesktopLabel"},
          {"winAbout.Button1", "() As DesktopButton"},
          {"winAbout.lblLink", "() As DesktopLabel", Visibility::Private},
          {"winAbout.imgDonate", "() As DesktopImageViewer"},
          {"winAbout.btnLicense", "() As DesktopButton"},
          {"winAbout.Button1_Pressed", "(DesktopButton)"},
          {"winAbout.lblLink_MouseDown", "(DesktopLabel, Int64, Int64) As Boolean"},
          {"winAbout.imgDonate_MouseDown", "(DesktopImageViewer, Int64, Int64) As Boolean"},
          {"winAbout.btnLicense_Pressed", "(DesktopButton)"},
          {"winAbout.Event_Opening", "()"},
          {"winAbout.IsEventImplemented", "(String) As Boolean", Visibility::Private},
      })
      .Hook(framework::Events::Layout, framework::Hook(&winAbout::Layout))
      .Hook(framework::Events::CreateControls, framework::Hook(&winAbout::CreateControls))
      .Hook(framework::Events::Opening, framework::Hook(&winAbout::Event_Opening))
      .ClassAttribute("DefaultEvent", "Opening")
      .Factory([] { return framework::Ref<framework::Object>(std::make_shared<winAbout>()); })
      .Build();
}

// Holds the table that BuildWinAboutClass makes; ctblinit, which start-up lists in the program's
// initialiser table, fills it, and Lookup and ClassInfo read it.
framework::ClassTableSlot aboutWindowClass(BuildWinAboutClass);

}  // namespace

void winAbout::ctblinit() { aboutWindowClass.Init(); }
const framework::ClassTable& winAbout::Lookup() { return aboutWindowClass.Get(); }
// Finds or makes the About window through its class table; the OK button hides whatever this
// returns rather than the window it was pressed in.
framework::Ref<winAbout> winAbout::ImplicitInstance() { return framework::ImplicitWindow<winAbout>(Lookup()); }

// Forwards to the framework's event query under the class name "winAbout", passing the event name
// and the boolean flag as given.
bool winAbout::IsEventImplemented(const std::string& eventName) const {
  return framework::IsEventHandled(*this, "winAbout", eventName, true);
}
