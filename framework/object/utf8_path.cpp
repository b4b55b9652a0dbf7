/*
 * Converts between UTF-8 text and filesystem paths: on Windows through the backend's UTF-16
 * conversions, elsewhere by passing the bytes through, since native paths there are byte strings.
 */
#include "framework/object/utf8_path.h"

#ifdef _WIN32
#include "framework/backend/text_encoding.h"
#endif

namespace framework {

#ifdef _WIN32

std::filesystem::path PathFromUtf8(std::string_view utf8) { return backend::Utf16FromUtf8(utf8); }

std::string Utf8FromPath(const std::filesystem::path& path) { return backend::Utf8FromUtf16(path.native()); }

#else

std::filesystem::path PathFromUtf8(std::string_view utf8) { return std::string(utf8); }

std::string Utf8FromPath(const std::filesystem::path& path) { return path.native(); }

#endif

}  // namespace framework
