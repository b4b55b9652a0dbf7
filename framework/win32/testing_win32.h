#pragma once

// Test support for the tests that look at the native windows themselves;
// every other test uses framework/testing.h.

#include "framework/win32/win32_api.h"

#include "framework/controls/desktop_ui_control.h"
#include "framework/controls/desktop_window.h"

namespace framework::testing {

HWND HandleOf(const DesktopWindow& window);
HWND HandleOf(const DesktopUIControl& control);
// The window's accelerator table; null without a menu bar.
HACCEL AcceleratorsOf(const DesktopWindow& window);

}  // namespace framework::testing
