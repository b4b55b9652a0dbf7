// The main window's menu items and the registration of its menu handlers.

#include "framework/layout/window_class.h"
#include "drawing/window1.h"
#include "framework/object/cast.h"

using framework::DesktopMenuItem;
using framework::DesktopQuitMenuItem;
using framework::Ref;

namespace {

// Fails through NotNil when the window has no menu bar, then finds the item by name and casts it
// to Item.
template <class Item>
Ref<Item> ItemNamed(const Window1& window, const char* name) {
  auto bar = framework::NotNil(window.MenuBar(), "menu bar");
  return framework::Cast<Item>(bar->Lookup(name));
}

}  // namespace

// Each item accessor searches the current menu bar on every call; FileQuit alone is cast to the
// quit item type.
Ref<DesktopMenuItem> Window1::HelpMenu() { return ItemNamed<DesktopMenuItem>(*this, "HelpMenu"); }
Ref<DesktopMenuItem> Window1::HelpLicenseAgreement() {
  return ItemNamed<DesktopMenuItem>(*this, "HelpLicenseAgreement");
}
Ref<DesktopMenuItem> Window1::HelpAbout() { return ItemNamed<DesktopMenuItem>(*this, "HelpAbout"); }
Ref<DesktopMenuItem> Window1::EditMenu() { return ItemNamed<DesktopMenuItem>(*this, "EditMenu"); }
Ref<DesktopMenuItem> Window1::EditSelectAll() { return ItemNamed<DesktopMenuItem>(*this, "EditSelectAll"); }
Ref<DesktopMenuItem> Window1::EditSeparator2() { return ItemNamed<DesktopMenuItem>(*this, "EditSeparator2"); }
Ref<DesktopMenuItem> Window1::EditClear() { return ItemNamed<DesktopMenuItem>(*this, "EditClear"); }
Ref<DesktopMenuItem> Window1::EditPaste() { return ItemNamed<DesktopMenuItem>(*this, "EditPaste"); }
Ref<DesktopMenuItem> Window1::EditCopy() { return ItemNamed<DesktopMenuItem>(*this, "EditCopy"); }
Ref<DesktopMenuItem> Window1::EditCut() { return ItemNamed<DesktopMenuItem>(*this, "EditCut"); }
Ref<DesktopMenuItem> Window1::EditSeparator1() { return ItemNamed<DesktopMenuItem>(*this, "EditSeparator1"); }
Ref<DesktopMenuItem> Window1::EditUndo() { return ItemNamed<DesktopMenuItem>(*this, "EditUndo"); }
Ref<DesktopMenuItem> Window1::FileMenu() { return ItemNamed<DesktopMenuItem>(*this, "FileMenu"); }
Ref<DesktopQuitMenuItem> Window1::FileQuit() { return ItemNamed<DesktopQuitMenuItem>(*this, "FileQuit"); }
Ref<DesktopMenuItem> Window1::FileSaveasPNG() { return ItemNamed<DesktopMenuItem>(*this, "FileSaveasPNG"); }

// Handlers are added for HelpAbout, HelpLicenseAgreement and FileSaveasPNG only; the Edit items
// get none here.
void Window1::AddMenuHandlers(const Ref<framework::Object>& target) {
  auto window = framework::Cast<Window1>(target);
  // The lambdas capture a plain pointer, not the Ref, so they do not keep the window alive.
  Window1* bound = window.get();
  // Each handler passes on the action's result, which is always true.
  AddMenuHandler("HelpAbout", [bound] { return bound->HelpAbout_Action(); });
  AddMenuHandler("HelpLicenseAgreement", [bound] { return bound->HelpLicenseAgreement_Action(); });
  AddMenuHandler("FileSaveasPNG", [bound] { return bound->FileSaveasPNG_Action(); });
}
