/*
 * Keeps each menu item's list of children and the two name searches over it, and registers class
 * tables for plain items, the menu bar and the quit item. Each table is built by a slot and
 * reached through its class's static Lookup. The bar and quit tables name the item table as their
 * parent, so they share its members but make their own objects.
 */
#include "framework/controls/menu_item.h"

#include "framework/object/cast.h"

namespace framework {

void DesktopMenuItem::AddMenu(const Ref<DesktopMenuItem>& item) { children_.push_back(NotNil(item, "menu item")); }

// Only direct children are searched; with duplicate names the first child added wins.
Ref<DesktopMenuItem> DesktopMenuItem::Child(std::string_view name) const {
  for (const auto& child : children_)
    if (child->Name() == name) return child;
  return nullptr;
}

// Depth-first: each child is tested, then its own subtree, before the next sibling, so in bar >
// File > Save, Lookup("Save") finds Save inside File before trying any later top menu.
Ref<DesktopMenuItem> DesktopMenuItem::Lookup(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->Name() == name) return child;
    if (auto found = child->Lookup(name)) return found;
  }
  return nullptr;
}

namespace {

// Each call of the returned function makes a new default Item, handed back as an Object.
template <class Item>
std::function<Ref<Object>()> MakeItem() {
  return [] { return Ref<Object>(std::make_shared<Item>()); };
}

ClassTableSlot menuItemClass([] {
  return ClassTableBuilder("DesktopMenuItem", nullptr)
      .Members({{"Constructor", "()"}, {"AddMenu", "(DesktopMenuItem)"}, {"Child", "(String) As DesktopMenuItem"}})
      .Factory(MakeItem<DesktopMenuItem>())
      .Build();
});
ClassTableSlot menuBarClass([] {
  return ClassTableBuilder("DesktopMenuBar", &DesktopMenuItem::Lookup()).Factory(MakeItem<DesktopMenuBar>()).Build();
});
ClassTableSlot quitItemClass([] {
  return ClassTableBuilder("DesktopQuitMenuItem", &DesktopMenuItem::Lookup())
      .Factory(MakeItem<DesktopQuitMenuItem>())
      .Build();
});

}  // namespace

const ClassTable& DesktopMenuItem::Lookup() { return menuItemClass.Get(); }
const ClassTable& DesktopMenuBar::Lookup() { return menuBarClass.Get(); }
const ClassTable& DesktopQuitMenuItem::Lookup() { return quitItemClass.Get(); }

}  // namespace framework
