#pragma once

#include <QPointer>
#include <cstdint>

#include "framework/desktop_window.h"
#include "framework/qt/window_widget.h"

namespace framework {

struct DesktopWindow::Impl {
  explicit Impl(DesktopWindow* owner);
  ~Impl();

  QPointer<WindowWidget> widget;
  // The content size the controls are placed against; the toolkit's size
  // catches up with it once the window is shown.
  std::int64_t contentWidth = 100;
  std::int64_t contentHeight = 100;
  bool everShown = false;

  void ResizeContent(std::int64_t width, std::int64_t height);
  void ApplyWindowFlags(bool close, bool maximize, bool minimize, bool titleBar);
  void PlaceOnFirstShow(std::int64_t defaultLocation);
  int MenuBarHeight() const;
};

// Builds the toolkit menu bar of a window from a menu tree, and keeps each
// item's enabled state in line with the window's handlers.
void InstallMenuBar(DesktopWindow& window, const Ref<DesktopMenuBar>& bar);
void RefreshMenuEnabling(DesktopWindow& window);

}  // namespace framework
