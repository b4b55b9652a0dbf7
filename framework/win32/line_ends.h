#pragma once

#include <string>
#include <string_view>

namespace framework::win32 {

// Edit controls break lines at CR LF only: a lone LF or CR becomes CR LF.
std::string WithWindowsLineEnds(std::string_view text);

}  // namespace framework::win32
