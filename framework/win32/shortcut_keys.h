#pragma once

#include "framework/win32/win32_api.h"

#include <optional>
#include <string_view>

namespace framework::win32 {

// The accelerator for a key combination in its text form ("Ctrl+Z",
// "Ctrl+Shift+S", "F5", "Del"); nothing for "" or a text it cannot read.
std::optional<ACCEL> AcceleratorFor(std::string_view shortcut, WORD command);

}  // namespace framework::win32
