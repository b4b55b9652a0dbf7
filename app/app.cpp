/*
 * Registers the App class with the framework. Its class table, named App, derives from the desktop
 * application's table, lists a private IsEventImplemented and a constructor, sets Opening as the
 * default event, and makes App objects through its factory. The table lives in a slot built from
 * BuildAppClass, which ctblinit and Lookup reach through Init and Get.
 */
#include "app/app.h"

#include "framework/object/cast.h"

namespace {

std::unique_ptr<framework::ClassTable> BuildAppClass() {
  using framework::Visibility;
  return framework::ClassTableBuilder("App", &framework::DesktopApplication::Lookup())
      .Members({
          {"App.IsEventImplemented", "(String) As Boolean", Visibility::Private},
          // Not a replacement: it follows the base's operations.
          {"App.Constructor", "()"},
      })
      .ClassAttribute("DefaultEvent", "Opening")
      .Factory([] { return framework::Ref<framework::Object>(std::make_shared<App>()); })
      .Build();
}

framework::ClassTableSlot appClass(BuildAppClass);

}  // namespace

void App::ctblinit() { appClass.Init(); }
const framework::ClassTable& App::Lookup() { return appClass.Get(); }

framework::Ref<App> App::Instance() {
  auto application = framework::ApplicationObject();
  // The App class table is looked up before the application object is cast to App.
  Lookup();
  return framework::Cast<App>(application);
}

bool App::IsEventImplemented(const std::string& eventName) const {
  return framework::IsEventHandled(*this, "App", eventName, true);
}
