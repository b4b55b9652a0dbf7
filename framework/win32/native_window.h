#pragma once

#include "framework/win32/win32_api.h"

#include "framework/win32/window_procedure.h"

namespace framework::win32 {

// A native window that belongs to one framework peer. When the peer goes,
// the window is hidden and unbound from it at once, and destroyed once the
// event loop is back at its top: the peer may go while one of the window's
// own messages is being handled.
class NativeWindow : public MessageTarget {
 public:
  NativeWindow() = default;
  ~NativeWindow() override;
  NativeWindow(const NativeWindow&) = delete;
  NativeWindow& operator=(const NativeWindow&) = delete;

  HWND Handle() const { return handle_; }
  // A top-level window's DPI: the system's when it was made, then that of
  // each monitor it moves to. The controls on it take its DPI (DpiOf).
  UINT KeptDpi() const { return dpi_; }
  void DpiChanged(UINT dpi) override { dpi_ = dpi; }

 protected:
  // Creates the window of a class registered with RegisterTargetClass, bound
  // to this object; or adopts a window of a system class (an edit control,
  // a button), which is then bound through its properties.
  void Create(const wchar_t* className, DWORD exStyle, DWORD style, HWND parent);
  void Adopt(HWND handle);

 private:
  HWND handle_ = nullptr;
  UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
};

// The peer object bound to a child window, for messages its parent receives
// about it (WM_COMMAND, WM_DRAWITEM, WM_CTLCOLOR...); null for others.
MessageTarget* BoundTarget(HWND window);
NativeWindow* BoundWindow(HWND window);

// Hands a parent's notification about one of its children to the child's
// target; nothing when the message is not such a notification or the child
// has no target.
std::optional<LRESULT> ForwardToChild(UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace framework::win32
