#include "info/win_about.h"

#include "app/window_class.h"

namespace {
framework::ClassTableSlot windowClass([] {
  return framework::ClassTableBuilder("winAbout.winAbout", &framework::DesktopWindow::Lookup())
      .ClassAttribute("DefaultEvent", "Opening")
      .Factory([] { return framework::Ref<framework::Object>(std::make_shared<winAbout>()); })
      .Build();
});
}  // namespace

void winAbout::ctblinit() { windowClass.Init(); }
const framework::ClassTable& winAbout::Lookup() { return windowClass.Get(); }
framework::Ref<winAbout> winAbout::ImplicitInstance() { return program::ImplicitWindow<winAbout>(Lookup()); }
