#pragma once

#include "framework/object/object.h"

namespace framework {
class DesktopMenuBar;
}

namespace framework::backend {

// The menu bar of one window, built from the core's menu tree
// (DesktopMenuBar, DesktopMenuItem). The peer shows each top menu with its
// Text ("&" marks the access key), items in order, "-" as a separator, an
// item with children as a submenu, Shortcut in its portable text form
// ("Ctrl+Z"). A menu or item that is not Visible is hidden, but the
// shortcuts of a hidden top menu still act. Choosing an item calls the
// owner's DesktopWindow::RunMenuItem(item). Before a menu opens, and when
// the core calls RefreshEnabling, each item is enabled as
// DesktopWindow::IsMenuItemEnabled(item) answers.
class MenuBarPeer {
 public:
  virtual ~MenuBarPeer() = default;

  // Shows the tree as the window's menu bar; nil removes the bar. The peer
  // keeps the items alive while it shows them. The content area keeps its
  // size: the window grows by the bar.
  virtual void Install(const Ref<DesktopMenuBar>& bar) = 0;
  virtual void RefreshEnabling() = 0;
};

}  // namespace framework::backend
