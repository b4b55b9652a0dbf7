#pragma once

#include "framework/win32/win32_api.h"

namespace framework::win32 {

// The executable's own icon (icon group 102) at the system's large and
// small icon sizes; null when the executable carries none. The icons are
// shared: nobody destroys them.
HICON ApplicationIcon();
HICON ApplicationSmallIcon();

}  // namespace framework::win32
