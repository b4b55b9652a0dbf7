#pragma once

#include <string>
#include <string_view>

namespace framework::win32 {

// Every text crosses into Windows as UTF-16 and comes back as UTF-8 through
// these. Text that is not valid in its encoding (a broken sequence, a lone
// surrogate) raises InvalidArgumentException: no name is ever changed on its
// way. The core's paths (framework/object/utf8_path.h) take the same road.
std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

}  // namespace framework::win32
