#pragma once

#include <string>
#include <string_view>

namespace framework::win32 {

// Every text crosses into Windows as UTF-16 and comes back as UTF-8 through
// these. Invalid sequences become U+FFFD instead of failing: a text never
// stops a window from showing, and a path with one can still be reported.
std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

}  // namespace framework::win32
