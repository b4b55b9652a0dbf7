#pragma once

#include "framework/win32/win32_api.h"

#include <optional>

namespace framework::win32 {

// The framework object behind a window: it sees the window's messages first.
class MessageTarget {
 public:
  virtual ~MessageTarget() = default;
  // A result when the message is handled; nothing lets the system's default
  // handling have it.
  virtual std::optional<LRESULT> HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) = 0;
  // The window's new DPI, told before its WM_DPICHANGED is handled.
  virtual void DpiChanged(UINT) {}
};

// Registers a window class of the framework once; every window of it routes
// its messages to the MessageTarget passed to CreateTargetWindow. Returns the
// class name to create windows with.
const wchar_t* RegisterTargetClass(const wchar_t* className, UINT style, HBRUSH background);

// Creates a window of a class registered above, bound to the target.
HWND CreateTargetWindow(MessageTarget& target, const wchar_t* className, DWORD exStyle, DWORD style,
                        const wchar_t* title, int x, int y, int width, int height, HWND parent);

// Unbinds the window from its target: later messages get the default handling.
void DetachTarget(HWND window);

}  // namespace framework::win32
