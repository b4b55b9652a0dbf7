#pragma once

#include "framework/win32/win32_api.h"

#include <optional>
#include <vector>

#include "framework/backend/menus.h"
#include "framework/controls/menu_item.h"
#include "framework/win32/menu_builder.h"

namespace framework {
class DesktopWindow;
}

namespace framework::win32 {

// The window a menu bar lies on: its content area keeps its size while the
// bar comes or goes.
class MenuHost {
 public:
  virtual ~MenuHost() = default;
  virtual void MenuBarChanging() = 0;
  virtual void MenuBarChanged() = 0;
};

// A window's menu bar as a native HMENU with an accelerator table. Each item
// gets a command number; WM_COMMAND with it runs the item.
class Win32MenuBarPeer : public backend::MenuBarPeer {
 public:
  Win32MenuBarPeer(DesktopWindow& owner, HWND window, MenuHost& host) : owner_(owner), window_(window), host_(host) {}
  ~Win32MenuBarPeer() override;

  void Install(const Ref<DesktopMenuBar>& bar) override;
  void RefreshEnabling() override;

  bool HasMenu() const { return bar_ != nullptr; }
  // Runs the item of that command; false for a number that is none of ours.
  bool RunCommand(WORD command);
  // The command of the item of that name, when the bar shows it.
  std::optional<WORD> ShownCommandOf(std::string_view itemName) const;
  bool IsCommandEnabled(WORD command) const;
  HACCEL Accelerators() const { return accelerators_.get(); }

  static constexpr WORD kFirstCommand = 30000;

 private:
  MenuEntry EntryFor(const Ref<DesktopMenuItem>& item, bool shown);
  void Show(const Ref<DesktopMenuBar>& bar);
  void Remove();

  DesktopWindow& owner_;
  HWND window_;
  MenuHost& host_;
  Ref<DesktopMenuBar> tree_;
  std::vector<Ref<DesktopMenuItem>> items_;  // by command - kFirstCommand
  std::vector<bool> shown_;
  HMENU bar_ = nullptr;
  UniqueAccelerators accelerators_;
};

}  // namespace framework::win32
