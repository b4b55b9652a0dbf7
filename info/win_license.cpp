#include "info/win_license.h"

#include "app/window_class.h"

namespace {
framework::ClassTableSlot windowClass([] {
  return framework::ClassTableBuilder("winLicense.winLicense", &framework::DesktopWindow::Lookup())
      .ClassAttribute("DefaultEvent", "Opening")
      .Factory([] { return framework::Ref<framework::Object>(std::make_shared<winLicense>()); })
      .Build();
});
}  // namespace

void winLicense::ctblinit() { windowClass.Init(); }
const framework::ClassTable& winLicense::Lookup() { return windowClass.Get(); }
framework::Ref<winLicense> winLicense::ImplicitInstance() { return program::ImplicitWindow<winLicense>(Lookup()); }
