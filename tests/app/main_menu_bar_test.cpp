// The one menu bar: its tree of fifteen items, lookups by name, sharing
// between the application and the main window.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/main_menu_bar.h"
#include "drawing/window1.h"

namespace {

using framework::DesktopMenuItem;
using framework::DesktopQuitMenuItem;
using framework::Ref;

// One expected item: menu names its parent top menu, or is null for a top menu on the bar;
// quitItem says whether the item must be a DesktopQuitMenuItem.
struct ItemRow {
  const char* menu;  // nullptr: a top menu on the bar
  const char* name;
  const char* text;
  bool visible;
  const char* shortcut;
  bool quitItem;
};

// In creation order, which is also the order in each menu.
const ItemRow kItems[] = {
    {nullptr, "FileMenu", "&File", true, "", false},
    {"FileMenu", "FileSaveasPNG", "Save as PNG", true, "", false},
    {"FileMenu", "FileQuit", "E&xit", true, "", true},
    {nullptr, "EditMenu", "&Edit", false, "", false},
    {"EditMenu", "EditUndo", "&Undo", true, "Ctrl+Z", false},
    {"EditMenu", "EditSeparator1", "-", true, "", false},
    {"EditMenu", "EditCut", "Cu&t", true, "Ctrl+X", false},
    {"EditMenu", "EditCopy", "&Copy", true, "Ctrl+C", false},
    {"EditMenu", "EditPaste", "&Paste", true, "Ctrl+V", false},
    {"EditMenu", "EditClear", "&Delete", true, "", false},
    {"EditMenu", "EditSeparator2", "-", true, "", false},
    {"EditMenu", "EditSelectAll", "Select &All", true, "Ctrl+A", false},
    {nullptr, "HelpMenu", "&Help", true, "", false},
    {"HelpMenu", "HelpAbout", "About", true, "", false},
    {"HelpMenu", "HelpLicenseAgreement", "License Agreement", true, "", false},
};

// The tree read back as rows, top menus followed by their items.
std::vector<std::pair<std::string, Ref<DesktopMenuItem>>> TreeOf(const DesktopMenuItem& bar) {
  // Only two levels are walked: each top menu gives a row with an empty parent name, followed by
  // one row per child carrying that top menu's name; a child with children of its own fails the
  // check below instead of being listed.
  std::vector<std::pair<std::string, Ref<DesktopMenuItem>>> rows;
  for (std::size_t i = 0; i < bar.Count(); ++i) {
    const auto top = bar.MenuAt(i);
    rows.emplace_back("", top);
    for (std::size_t j = 0; j < top->Count(); ++j) {
      rows.emplace_back(top->Name(), top->MenuAt(j));
      EXPECT_EQ(top->MenuAt(j)->Count(), 0u) << "two levels below the bar";
    }
  }
  return rows;
}

// Rows are compared position by position with kItems, so a reordered, added or dropped item fails;
// every item, separators included, must be auto-enabled, and EditMenu is the one item expected
// hidden.
TEST(MainMenuBar, HoldsTheFifteenItemsInOrder) {
  const auto bar = MainMenuBar::ImplicitInstance();
  const auto rows = TreeOf(*bar);
  ASSERT_EQ(rows.size(), std::size(kItems));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const ItemRow& expected = kItems[i];
    const auto& [menu, item] = rows[i];
    SCOPED_TRACE(expected.name);
    // A top menu's row carries an empty parent name, so a null expected menu is compared as "".
    EXPECT_EQ(menu, expected.menu ? expected.menu : "");
    EXPECT_EQ(item->Name(), expected.name);
    EXPECT_EQ(item->Text(), expected.text);
    EXPECT_EQ(item->Visible(), expected.visible);
    EXPECT_EQ(item->Shortcut(), expected.shortcut);
    EXPECT_TRUE(item->AutoEnabled());
    EXPECT_EQ(dynamic_cast<DesktopQuitMenuItem*>(item.get()) != nullptr, expected.quitItem);
  }
}

// The built items' names, folded to lower case here in the test's own way,
// stay fifteen different names.
TEST(MainMenuBar, NamesDifferEvenWithoutLetterCase) {
  // The set drops names that collide once lower-cased, so a count under 15 means two items differ
  // only in letter case.
  std::set<std::string> folded;
  for (const auto& [menu, item] : TreeOf(*MainMenuBar::ImplicitInstance())) {
    std::string name = item->Name();
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    folded.insert(name);
  }
  EXPECT_EQ(folded.size(), 15u);
}

TEST(MainMenuBar, LookupFindsEveryItemAtAnyDepth) {
  const auto bar = MainMenuBar::ImplicitInstance();
  // Lookup reaches below the top menus and returns the very object found in the tree for each row;
  // an unknown name gives null rather than failing.
  for (const auto& [menu, item] : TreeOf(*bar)) EXPECT_EQ(bar->Lookup(item->Name()), item) << item->Name();
  EXPECT_NE(std::dynamic_pointer_cast<DesktopQuitMenuItem>(bar->Lookup("FileQuit")), nullptr);
  EXPECT_EQ(bar->Lookup("NoSuchItem"), nullptr);
}

// Child looks only at the bar's direct children: HelpMenu, the third top menu at index 2, is
// found, but HelpAbout, one level down, is not.
TEST(MainMenuBar, ChildFindsOnlyTopMenus) {
  const auto bar = MainMenuBar::ImplicitInstance();
  EXPECT_EQ(bar->Child("HelpMenu"), bar->MenuAt(2));
  EXPECT_EQ(bar->Child("HelpAbout"), nullptr);
}

// Asking twice gives the same bar, and a count of 3 top menus rather than 6 shows the menus were
// built only once; the application and Window1 hold that same bar.
TEST(MainMenuBar, OneBarSharedByTheApplicationAndTheMainWindow) {
  const auto bar = MainMenuBar::ImplicitInstance();
  EXPECT_EQ(MainMenuBar::ImplicitInstance(), bar);
  EXPECT_EQ(bar->Count(), 3u) << "the builders ran once";
  EXPECT_EQ(App::Instance()->MenuBar(), bar);
  EXPECT_EQ(Window1::ImplicitInstance()->MenuBar(), bar);
}

// The window's accessors return the bar's own item objects, checked for one item from each of the
// three menus.
TEST(MainMenuBar, MainWindowItemAccessorsReachTheBarsItems) {
  const auto window = Window1::ImplicitInstance();
  const auto bar = MainMenuBar::ImplicitInstance();
  EXPECT_EQ(window->HelpAbout(), bar->Lookup("HelpAbout"));
  EXPECT_EQ(window->FileQuit(), bar->Lookup("FileQuit"));
  EXPECT_EQ(window->EditSeparator2(), bar->Lookup("EditSeparator2"));
}

// The expected virtual table starts as a copy of the base's: the base's Constructor entry is
// replaced in place by MainMenuBar's, and the three builders are appended after every base entry,
// in that order.
TEST(MainMenuBarClass, ConstructorKeepsItsPlaceBuildersFollowTheBase) {
  const framework::ClassTable& table = MainMenuBar::Lookup();
  const framework::ClassTable& base = framework::DesktopMenuBar::Lookup();
  EXPECT_EQ(table.name, "MainMenuBar.MainMenuBar");
  EXPECT_EQ(table.base, &base);
  std::vector<std::string> vtable = base.virtualTable;
  const auto constructor = std::find(vtable.begin(), vtable.end(), "Constructor");
  ASSERT_NE(constructor, vtable.end());
  *constructor = "MainMenuBar.Constructor";
  for (const char* builder : {"MainMenuBar.Untitled0", "MainMenuBar.Untitled1", "MainMenuBar.Untitled2"})
    vtable.push_back(builder);
  EXPECT_EQ(table.virtualTable, vtable);
  // MainMenuBar hooks no event.
  EXPECT_TRUE(table.eventHooks.empty());
}

}  // namespace
