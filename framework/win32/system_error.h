#pragma once

#include "framework/win32/win32_api.h"

#include <string>

namespace framework::win32 {

// The system's own description of an error code, as one line of UTF-8; the
// code itself when the system has no text for it.
std::string SystemErrorText(DWORD code);

// Raises IOException "<path>: <reason>".
[[noreturn]] void FailFile(const std::string& utf8Path, const std::string& reason);
[[noreturn]] void FailFile(const std::string& utf8Path, DWORD errorCode);

}  // namespace framework::win32
