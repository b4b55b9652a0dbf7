#pragma once

#include "framework/win32/win32_api.h"

#include <memory>
#include <string>
#include <vector>

namespace framework::win32 {

// One item of a menu tree as the window shows it. Text carries its access
// key as "&"; a separator has the text "-".
struct MenuEntry {
  std::string text;
  std::string shortcut;  // "Ctrl+Z" or ""
  bool visible = true;
  WORD command = 0;      // what WM_COMMAND reports for it
  std::vector<MenuEntry> children;
};

struct AcceleratorDeleter {
  void operator()(HACCEL table) const { DestroyAcceleratorTable(table); }
};
using UniqueAccelerators = std::unique_ptr<std::remove_pointer_t<HACCEL>, AcceleratorDeleter>;

struct BuiltMenuBar {
  HMENU bar = nullptr;  // owned by the window it is set on
  UniqueAccelerators accelerators;
};

// A menu bar of the entries' children: hidden entries are left out, an item
// shows its shortcut after a tab. The accelerator table answers every
// shortcut, those of hidden menus too.
BuiltMenuBar BuildMenuBar(const MenuEntry& root);

// "Save as PNG" or "&Undo\tCtrl+Z".
std::wstring ItemText(const MenuEntry& entry);

}  // namespace framework::win32
