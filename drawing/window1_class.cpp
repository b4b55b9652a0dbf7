// Window1's registration with the framework: its class table, the implicit
// instance accessor and the event-handled query.

#include "framework/layout/window_class.h"
#include "drawing/window1.h"

namespace {

using framework::EventArgs;
using framework::Object;
using framework::Visibility;

// Makes a member entry with no attributes; the visibility defaults to Public, so only the private
// helpers pass one.
framework::MemberDeclaration Own(const char* name, const char* signature,
                                 Visibility visibility = Visibility::Public) {
  return {name, signature, visibility};
}

// Names the class "Window1.Window1" with DesktopWindow's table as its parent, lists each member
// with its signature in the framework's notation, wires framework events to the overrides and adds
// a factory that makes a new Window1.
std::unique_ptr<framework::ClassTable> BuildWindow1Class() {
  // "Window1._CreateControls0" is the only entry that carries an attribute: Hidden, with an empty
  // value.
  return framework::ClassTableBuilder("Window1.Window1", &framework::DesktopWindow::Lookup())
      .Members({
          Own("Window1.Layout", "()"),
          Own("Window1.CreateControls", "()"),
          {"Window1._CreateControls0", "()", Visibility::Public, {{"Hidden", ""}}},
          Own("Window1.CanvasPrismelle", "() As DesktopCanvas"),
          Own("Window1.LabelInstructions", "() As DesktopLabel"),
          Own("Window1.CanvasPrismelle_MouseDown", "(DesktopCanvas, Int64, Int64) As Boolean"),
          Own("Window1.CanvasPrismelle_MouseMove", "(DesktopCanvas, Int64, Int64)"),
          Own("Window1.CanvasPrismelle_Paint", "(DesktopCanvas, Graphics, Rect())"),
          Own("Window1.HelpMenu", "() As DesktopMenuItem"),
          Own("Window1.HelpLicenseAgreement", "() As DesktopMenuItem"),
          Own("Window1.HelpAbout", "() As DesktopMenuItem"),
          Own("Window1.EditMenu", "() As DesktopMenuItem"),
          Own("Window1.EditSelectAll", "() As DesktopMenuItem"),
          Own("Window1.EditSeparator2", "() As DesktopMenuItem"),
          Own("Window1.EditClear", "() As DesktopMenuItem"),
          Own("Window1.EditPaste", "() As DesktopMenuItem"),
          Own("Window1.EditCopy", "() As DesktopMenuItem"),
          Own("Window1.EditCut", "() As DesktopMenuItem"),
          Own("Window1.EditSeparator1", "() As DesktopMenuItem"),
          Own("Window1.EditUndo", "() As DesktopMenuItem"),
          Own("Window1.FileMenu", "() As DesktopMenuItem"),
          Own("Window1.FileQuit", "() As DesktopQuitMenuItem"),
          Own("Window1.FileSaveasPNG", "() As DesktopMenuItem"),
          Own("Window1.AddMenuHandlers", "(Object)"),
          Own("Window1.Event_Closing", "()"),
          Own("Window1.Event_KeyDown", "(String) As Boolean"),
          Own("Window1.Event_Resized", "()"),
          Own("Window1.Event_Opening", "()"),
          Own("Window1._HelpAbout_Action", "() As Boolean"),
          Own("Window1._HelpLicenseAgreement_Action", "() As Boolean"),
          Own("Window1._FileSaveasPNG_Action", "() As Boolean"),
          Own("Window1.IsEventImplemented", "(String) As Boolean", Visibility::Private),
          Own("Window1.UpdateTitle", "()"),
          Own("Window1.InitializeBuffer", "()"),
          Own("Window1.CalculateDistance", "(Double, Double, Double, Double) As Double", Visibility::Private),
          Own("Window1.MapRange", "(Double, Double, Double, Double, Double) As Double", Visibility::Private),
          Own("Window1.ClampValue", "(Double, Double, Double) As Double", Visibility::Private),
          Own("Window1.SaveBufferAsPNG", "()"),
      })
      .Hook(framework::Events::Layout, framework::Hook(&Window1::Layout))
      .Hook(framework::Events::CreateControls, framework::Hook(&Window1::CreateControls))
      .Hook(framework::Events::AddMenuHandlers,
            [](Object& self, const EventArgs& args) {
              // The object to bind menu items to comes in through the event arguments.
              static_cast<Window1&>(self).AddMenuHandlers(args.object);
              // AddMenuHandlers returns nothing, so this hook always reports false.
              return false;
            })
      .Hook(framework::Events::Closing, framework::Hook(&Window1::Event_Closing))
      .Hook(framework::Events::KeyDown,
            [](Object& self, const EventArgs& args) { return static_cast<Window1&>(self).Event_KeyDown(args.key); })
      .Hook(framework::Events::Resized, framework::Hook(&Window1::Event_Resized))
      .Hook(framework::Events::Opening, framework::Hook(&Window1::Event_Opening))
      .ClassAttribute("DefaultEvent", "Opening")
      .Factory([] { return framework::Ref<Object>(std::make_shared<Window1>()); })
      .Build();
}

// Holds the builder; ctblinit calls Init on it and Lookup calls Get.
framework::ClassTableSlot window1Class(BuildWindow1Class);

}  // namespace

void Window1::ctblinit() { window1Class.Init(); }
const framework::ClassTable& Window1::Lookup() { return window1Class.Get(); }

// The framework keys the implicit window by this class table.
framework::Ref<Window1> Window1::ImplicitInstance() { return framework::ImplicitWindow<Window1>(Lookup()); }

bool Window1::IsEventImplemented(const std::string& eventName) const {
  return framework::IsEventHandled(*this, "Window1", eventName, true);
}
