#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/color.h"

namespace framework::backend {

class MenuBarPeer;

// Which parts of the title bar a window offers.
struct WindowFrame {
  bool closeButton = true, maximizeButton = true, minimizeButton = true, titleBar = true;
};

// The native window behind one DesktopWindow. The core keeps the window's
// state (title, sizes, visibility, controls, menu handlers) and tells the
// peer what to show; the peer reports what the user does to the window by
// calling its DesktopWindow:
//   ContentResized(width, height)  whenever the content area's size changed
//                                  (also for its own SetContentSize);
//   RaiseKeyDown(text)             for a key press with a text ("+", "a");
//                                  true means consumed, else the key goes on
//                                  to the toolkit's default handling;
//   RaiseClosing()                 when the user closes the window (close
//                                  button, system menu): the window then
//                                  goes, the peer hides it.
// Sizes are of the content area: menu bar, title bar and frame excluded.
class WindowPeer {
 public:
  virtual ~WindowPeer() = default;  // hides and releases the native window

  virtual void SetTitle(const std::string& title) = 0;
  // The native window grows or shrinks so that its content area gets this
  // size (the menu bar comes on top of it).
  virtual void SetContentSize(std::int64_t width, std::int64_t height) = 0;
  // The content sizes the user can resize the window between.
  virtual void SetContentLimits(std::int64_t minimumWidth, std::int64_t minimumHeight, std::int64_t maximumWidth,
                                std::int64_t maximumHeight) = 0;
  // False keeps the content area at its present size whatever the user does.
  virtual void SetResizeable(bool resizeable) = 0;
  virtual void SetFrame(const WindowFrame& frame) = 0;
  virtual void SetFullScreen(bool fullScreen) = 0;
  // The content area's background; none leaves the platform's default.
  virtual void SetBackground(std::optional<Color> color) = 0;
  // Centres the window (frame included) on the primary screen's work area.
  virtual void CentreOnScreen() = 0;
  // Shows the window without blocking, raises it and gives it the focus.
  virtual void Show() = 0;
  virtual void Hide() = 0;

  // The window's menu bar; it shows nothing until the core installs a tree.
  virtual MenuBarPeer& MenuBar() = 0;
};

}  // namespace framework::backend
