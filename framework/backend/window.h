#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/values/color.h"

namespace framework::backend {

class ControlPeer;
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
  // The content sizes the user can resize the window between. The limits
  // belong to the native window itself (the window manager reads them from
  // there), menu bar added, and hold for maximising too. A window that is not
  // resizeable gets its present content size as both limits, again with
  // every later SetContentSize (the core calls SetContentLimits first). Each
  // minimum is at or below its maximum.
  virtual void SetContentLimits(std::int64_t minimumWidth, std::int64_t minimumHeight, std::int64_t maximumWidth,
                                std::int64_t maximumHeight) = 0;
  // Whether the user may resize the window by its frame. The core has set
  // the equal limits and a frame without a maximise button before it calls
  // this with false; a platform that shows more (a size grip, a resizing
  // border) leaves it out.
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

  // The order in which the Tab key (Shift+Tab backwards) visits the
  // window's controls, all of them, wherever they lie; it stops only at
  // those whose focus rule allows Tab, and goes on at the first after the
  // last. Called again whenever a control comes or its TabIndex changes.
  virtual void SetTabOrder(const std::vector<ControlPeer*>& controls) = 0;

  // The window's menu bar; it shows nothing until the core installs a tree.
  virtual MenuBarPeer& MenuBar() = 0;
};

}  // namespace framework::backend
