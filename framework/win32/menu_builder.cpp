/*
 * Turns a MenuEntry tree into a native menu bar. AppendEntries recurses over visible entries,
 * making a popup for each entry with children. CollectAccelerators visits every leaf, hidden ones
 * included, to build the accelerator table. With no shortcuts at all the bar has no table.
 */
#include "framework/win32/menu_builder.h"

#include "framework/win32/shortcut_keys.h"
#include "framework/win32/text_encoding.h"

namespace framework::win32 {
namespace {

void CollectAccelerators(const MenuEntry& entry, std::vector<ACCEL>& table) {
  // Only leaves carry commands, and a leaf adds an entry only when AcceleratorFor gives one.
  if (entry.children.empty()) {
    if (const auto accelerator = AcceleratorFor(entry.shortcut, entry.command)) table.push_back(*accelerator);
    return;
  }
  for (const MenuEntry& child : entry.children) CollectAccelerators(child, table);
}

void AppendEntries(HMENU menu, const MenuEntry& parent) {
  for (const MenuEntry& entry : parent.children) {
    if (!entry.visible) continue;
    // The text "-" makes a separator, even for an entry that has children.
    if (entry.text == "-") {
      AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    } else if (!entry.children.empty()) {
      HMENU submenu = CreatePopupMenu();
      AppendEntries(submenu, entry);
      // Once appended, the submenu belongs to its parent menu.
      AppendMenuW(menu, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(submenu), ItemText(entry).c_str());
    } else {
      // The command is what WM_COMMAND reports when the item is picked.
      AppendMenuW(menu, MF_STRING, entry.command, ItemText(entry).c_str());
    }
  }
}

}  // namespace

std::wstring ItemText(const MenuEntry& entry) {
  std::wstring text = Widen(entry.text);
  // The shortcut follows a tab so the menu shows it in its own column; entries with children show
  // none.
  if (!entry.shortcut.empty() && entry.children.empty()) text += L"\t" + Widen(entry.shortcut);
  return text;
}

BuiltMenuBar BuildMenuBar(const MenuEntry& root) {
  BuiltMenuBar built;
  built.bar = CreateMenu();
  AppendEntries(built.bar, root);
  std::vector<ACCEL> table;
  CollectAccelerators(root, table);
  if (!table.empty()) built.accelerators.reset(CreateAcceleratorTableW(table.data(), static_cast<int>(table.size())));
  return built;
}

}  // namespace framework::win32
