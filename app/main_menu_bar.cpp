/*
 * Builds the shared menu bar from three static tables of item specs, one per top menu. Constructor
 * runs Untitled0, Untitled1 and Untitled2 in turn, and each hands its table to BuildMenu, which
 * attaches the first entry to the bar and every later entry beneath it. ImplicitInstance creates
 * and constructs the bar on its first call and keeps it in implicitInstance. The class table
 * registered here lists the constructor and the three builders.
 */
#include "app/main_menu_bar.h"

#include "framework/object/cast.h"

namespace {

using framework::DesktopMenuItem;
using framework::DesktopQuitMenuItem;
using framework::Ref;

// One menu item as the tables describe it; quitItem picks the quit item class instead of the plain
// menu item class.
struct ItemSpec {
  const char* name;
  const char* text;
  bool visible;
  const char* shortcut;  // nullptr: left as a new item has it
  bool quitItem;
};

std::unique_ptr<framework::ClassTable> BuildMenuBarClass() {
  return framework::ClassTableBuilder("MainMenuBar.MainMenuBar", &framework::DesktopMenuBar::Lookup())
      .Members({
          {"MainMenuBar.Constructor", "()", framework::Visibility::Public, {}, true},
          {"MainMenuBar.Untitled0", "()"},
          {"MainMenuBar.Untitled1", "()"},
          {"MainMenuBar.Untitled2", "()"},
      })
      .Factory([] { return Ref<framework::Object>(std::make_shared<MainMenuBar>()); })
      .Build();
}

framework::ClassTableSlot menuBarClass(BuildMenuBarClass);

Ref<DesktopMenuItem> NewItem(bool quitItem) {
  // Quit items come from DesktopQuitMenuItem's class table and the others from DesktopMenuItem's;
  // both are cast to DesktopMenuItem.
  const auto& table = quitItem ? DesktopQuitMenuItem::Lookup() : DesktopMenuItem::Lookup();
  auto item = framework::Cast<DesktopMenuItem>(framework::CreateObject(table));
  item->Constructor();
  return item;
}

// Makes one item and attaches it: a top menu to the bar, any other item to
// the top menu of that name, fetched afresh from the bar.
void BuildItem(MainMenuBar& bar, const ItemSpec& spec, const char* topMenu) {
  Ref<DesktopMenuItem> item = NewItem(spec.quitItem);
  item->SetName(spec.name);
  item->SetAutoEnabled(true);
  item->SetText(spec.text);
  item->SetVisible(spec.visible);
  // An empty shortcut is still set; only nullptr, which the separators use, skips the call.
  if (spec.shortcut) item->SetShortcut(spec.shortcut);
  if (!topMenu) {
    bar.AddMenu(item);
    return;
  }
  // The top menu is looked up on the bar by name and checked with NotNil, so a top menu must be
  // attached before its items.
  Ref<DesktopMenuItem> menu = framework::NotNil(bar.Child(topMenu), topMenu);
  menu->AddMenu(item);
}

// Entry 0 of a table is its top menu and goes on the bar; entries 1 to N-1 go under the menu named
// by entry 0. For example, kFileMenu attaches FileMenu, then FileSaveasPNG and FileQuit under it.
template <std::size_t N>
void BuildMenu(MainMenuBar& bar, const ItemSpec (&items)[N]) {
  BuildItem(bar, items[0], nullptr);
  for (std::size_t i = 1; i < N; ++i) BuildItem(bar, items[i], items[0].name);
}

const ItemSpec kFileMenu[] = {
    {"FileMenu", "&File", true, "", false},
    {"FileSaveasPNG", "Save as PNG", true, "", false},
    {"FileQuit", "E&xit", true, "", true},
};

// The Edit menu itself is built hidden, while its items are visible.
const ItemSpec kEditMenu[] = {
    {"EditMenu", "&Edit", false, "", false},
    {"EditUndo", "&Undo", true, "Ctrl+Z", false},
    {"EditSeparator1", "-", true, nullptr, false},
    {"EditCut", "Cu&t", true, "Ctrl+X", false},
    {"EditCopy", "&Copy", true, "Ctrl+C", false},
    {"EditPaste", "&Paste", true, "Ctrl+V", false},
    {"EditClear", "&Delete", true, "", false},
    {"EditSeparator2", "-", true, nullptr, false},
    {"EditSelectAll", "Select &All", true, "Ctrl+A", false},
};

const ItemSpec kHelpMenu[] = {
    {"HelpMenu", "&Help", true, "", false},
    {"HelpAbout", "About", true, "", false},
    {"HelpLicenseAgreement", "License Agreement", true, "", false},
};

}  // namespace

Ref<MainMenuBar> MainMenuBar::implicitInstance;

void MainMenuBar::ctblinit() { menuBarClass.Init(); }
const framework::ClassTable& MainMenuBar::Lookup() { return menuBarClass.Get(); }

Ref<MainMenuBar> MainMenuBar::ImplicitInstance() {
  // Later calls return the stored bar without building the menus again.
  if (implicitInstance) return implicitInstance;
  auto bar = framework::Cast<MainMenuBar>(framework::CreateObject(Lookup()));
  bar->Constructor();
  implicitInstance = bar;
  return bar;
}

void MainMenuBar::Constructor() {
  Untitled0();
  Untitled1();
  Untitled2();
}

void MainMenuBar::Untitled0() { BuildMenu(*this, kFileMenu); }
void MainMenuBar::Untitled1() { BuildMenu(*this, kEditMenu); }
void MainMenuBar::Untitled2() { BuildMenu(*this, kHelpMenu); }
