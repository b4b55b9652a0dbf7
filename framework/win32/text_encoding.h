#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace framework::win32 {

// Every text crosses into Windows as UTF-16 and comes back as UTF-8 through
// these. Invalid sequences become U+FFFD instead of failing: a text never
// stops a window from showing, and a path with one can still be reported.
std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

// Paths are built from UTF-8 explicitly: a std::string given to
// std::filesystem::path is read in the ANSI code page, which is not UTF-8.
std::filesystem::path PathFromUtf8(std::string_view utf8);
std::string Utf8FromPath(const std::filesystem::path& path);

}  // namespace framework::win32
