#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace framework {

// The framework's texts, paths among them, are UTF-8. A std::string handed
// to std::filesystem::path as it is would be read in the system's narrow
// encoding, which on Windows is the ANSI code page and not UTF-8; these read
// and write UTF-8 on every system. On Windows they convert as the backend's
// texts do, and text that is not valid in its encoding raises
// InvalidArgumentException.
std::filesystem::path PathFromUtf8(std::string_view utf8);
std::string Utf8FromPath(const std::filesystem::path& path);

}  // namespace framework
