#pragma once

#include "framework/win32/win32_api.h"

namespace framework::win32 {

// Framework top-level windows and their accelerator tables.
void RegisterTopLevel(HWND window);
void UnregisterTopLevel(HWND window);
void SetAccelerators(HWND window, HACCEL accelerators);

// Gives a keyboard message to its top-level window's accelerators, then to
// the dialog keys (Tab, Enter for the default button, access keys); true
// when one of them took it.
bool RouteKeyboardMessage(MSG& message);

}  // namespace framework::win32
