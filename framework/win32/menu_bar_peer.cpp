/*
 * Builds a window's native menu bar from a DesktopMenuBar tree. Show walks the tree with EntryFor,
 * which numbers each leaf that is not a separator from kFirstCommand in walk order and records its
 * item and whether every menu above it is visible. BuildMenuBar then makes the HMENU and
 * accelerator table. Install tells the host before and after a replacement. RunCommand and
 * IsCommandEnabled map a command back to its item and ask the owner about enabling each time.
 */
#include "framework/win32/menu_bar_peer.h"

#include "framework/controls/desktop_window.h"
#include "framework/win32/keyboard_routing.h"

namespace framework::win32 {

Win32MenuBarPeer::~Win32MenuBarPeer() { Remove(); }

MenuEntry Win32MenuBarPeer::EntryFor(const Ref<DesktopMenuItem>& item, bool shown) {
  // The command stays 0 unless the item turns out to be a numbered leaf.
  MenuEntry entry{item->Text(), item->Shortcut(), item->Visible(), 0, {}};
  // `shown` turns false below any hidden menu and stays false for its whole subtree.
  shown = shown && item->Visible();
  for (std::size_t i = 0; i < item->Count(); ++i) entry.children.push_back(EntryFor(item->MenuAt(i), shown));
  if (entry.children.empty() && !item->IsSeparator()) {
    // Leaves are numbered depth-first; the third one collected gets 30002 and sits at items_[2].
    entry.command = static_cast<WORD>(kFirstCommand + items_.size());
    items_.push_back(item);
    shown_.push_back(shown);
  }
  return entry;
}

void Win32MenuBarPeer::Remove() {
  // The accelerators are unhooked before the table is freed, so routing never uses a destroyed
  // table.
  SetAccelerators(window_, nullptr);
  if (bar_) {
    // The menu is taken off the window before it is destroyed.
    SetMenu(window_, nullptr);
    DestroyMenu(bar_);
  }
  bar_ = nullptr;
  accelerators_.reset();
  items_.clear();
  shown_.clear();
  tree_ = nullptr;
}

void Win32MenuBarPeer::Install(const Ref<DesktopMenuBar>& bar) {
  // The host is told on both sides of the change, so the content area can keep its size.
  host_.MenuBarChanging();
  Remove();
  if (bar) Show(bar);
  host_.MenuBarChanged();
}

void Win32MenuBarPeer::Show(const Ref<DesktopMenuBar>& bar) {
  tree_ = bar;
  MenuEntry root{"", "", true, 0, {}};
  for (std::size_t i = 0; i < bar->Count(); ++i) root.children.push_back(EntryFor(bar->MenuAt(i), true));
  BuiltMenuBar built = BuildMenuBar(root);
  bar_ = built.bar;
  accelerators_ = std::move(built.accelerators);
  SetMenu(window_, bar_);
  SetAccelerators(window_, accelerators_.get());
  // BuildMenuBar adds every item enabled, so enabling is set here afterwards.
  RefreshEnabling();
}

void Win32MenuBarPeer::RefreshEnabling() {
  if (!bar_) return;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const bool enabled = owner_.IsMenuItemEnabled(*items_[i]);
    // Hidden items are not in the HMENU, so this call finds nothing for them.
    EnableMenuItem(bar_, static_cast<UINT>(kFirstCommand + i), MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
  }
}

bool Win32MenuBarPeer::IsCommandEnabled(WORD command) const {
  // A command below kFirstCommand makes a huge index, but the first test rejects it before the
  // index is used.
  const std::size_t index = command - kFirstCommand;
  return command >= kFirstCommand && index < items_.size() && owner_.IsMenuItemEnabled(*items_[index]);
}

bool Win32MenuBarPeer::RunCommand(WORD command) {
  // An accelerator of a hidden menu arrives here too, so the rule is asked
  // again rather than read from the native menu.
  if (!IsCommandEnabled(command)) return command >= kFirstCommand && std::size_t{command} - kFirstCommand < items_.size();
  // The Ref is copied so the item outlives a handler that clears items_.
  const Ref<DesktopMenuItem> item = items_[command - kFirstCommand];  // the handler may reinstall the bar
  owner_.RunMenuItem(*item);
  return true;
}

std::optional<WORD> Win32MenuBarPeer::ShownCommandOf(std::string_view itemName) const {
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (shown_[i] && items_[i]->Name() == itemName) return static_cast<WORD>(kFirstCommand + i);
  return std::nullopt;
}

}  // namespace framework::win32
