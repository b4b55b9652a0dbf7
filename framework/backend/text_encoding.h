#pragma once

#include <string>
#include <string_view>

// On Windows, where the system's texts are UTF-16, the backend converts the
// framework's UTF-8 paths both ways with the conversion its own texts use:
// one conversion, which raises InvalidArgumentException for text that is not
// valid in its encoding. Elsewhere paths are the UTF-8 bytes themselves and
// no backend defines these.
namespace framework::backend {

std::wstring Utf16FromUtf8(std::string_view utf8);
std::string Utf8FromUtf16(std::wstring_view utf16);

}  // namespace framework::backend
