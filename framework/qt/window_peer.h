#pragma once

#include <QAction>
#include <QPointer>
#include <string_view>
#include <cstdint>
#include <memory>

#include "framework/backend/menus.h"
#include "framework/backend/window.h"
#include "framework/qt/window_widget.h"

namespace framework::qt {

// The menu bar peer of one window (menu_bar.cpp).
std::unique_ptr<backend::MenuBarPeer> NewMenuBarPeer(WindowWidget& window);
// The action that shows the menu item of that name in the window's menu
// bar, or nil.
QAction* ActionOfItem(const WindowWidget& window, std::string_view itemName);

class WindowPeer : public backend::WindowPeer {
 public:
  explicit WindowPeer(DesktopWindow& owner);
  ~WindowPeer() override;

  void SetTitle(const std::string& title) override;
  void SetContentSize(std::int64_t width, std::int64_t height) override;
  void SetContentLimits(std::int64_t minimumWidth, std::int64_t minimumHeight, std::int64_t maximumWidth,
                        std::int64_t maximumHeight) override;
  void SetResizeable(bool resizeable) override;
  void SetFrame(const backend::WindowFrame& frame) override;
  void SetFullScreen(bool fullScreen) override;
  void SetBackground(std::optional<Color> color) override;
  void CentreOnScreen() override;
  void Show() override;
  void Hide() override;
  backend::MenuBarPeer& MenuBar() override { return *menuBar_; }

  WindowWidget* Widget() const { return widget_; }
  // The height the menu bar takes above the content area.
  int MenuBarHeight() const;

 private:
  QPointer<WindowWidget> widget_;
  std::unique_ptr<backend::MenuBarPeer> menuBar_;
  int contentWidth_ = 100, contentHeight_ = 100;
};

// The content area of a Qt window peer.
QWidget* ContentOf(backend::WindowPeer& window);

}  // namespace framework::qt
