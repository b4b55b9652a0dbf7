/*
 * Converts text between UTF-8 and UTF-16 with the Windows code-page calls. Each direction makes
 * two passes: the first only measures the output, and the second writes into a string of exactly
 * that size. The invalid-character flags make the measuring pass fail on broken input, and that
 * failure throws. The backend's generic conversion functions forward to these two.
 */
#include "framework/win32/text_encoding.h"

#include "framework/win32/win32_api.h"

#include <climits>

#include "framework/backend/text_encoding.h"
#include "framework/object/exceptions.h"

namespace framework::win32 {
namespace {

// Both Windows calls take int lengths, so a size above INT_MAX is refused rather than cast into a
// wrapped or negative count.
int CheckedLength(std::size_t size) {
  if (size > static_cast<std::size_t>(INT_MAX)) throw OutOfBoundsException("The text is too long to convert");
  return static_cast<int>(size);
}

}  // namespace

// Invalid text is refused, never mended: a name with a character put in
// place of a broken one would be another file's name.
std::wstring Widen(std::string_view utf8) {
  // Empty input returns at once, because a zero length makes the measuring call report 0, which
  // would be taken as an error.
  if (utf8.empty()) return {};
  const int length = CheckedLength(utf8.size());
  // The length is passed explicitly, so the input need not end in a null and the result gets no
  // terminator.
  const int needed = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), length, nullptr, 0);
  if (needed <= 0) throw InvalidArgumentException("The text is not valid UTF-8");
  std::wstring result(static_cast<std::size_t>(needed), L'\0');
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), length, result.data(), needed);
  return result;
}

std::string Narrow(std::wstring_view utf16) {
  if (utf16.empty()) return {};
  const int length = CheckedLength(utf16.size());
  const int needed =
      WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, utf16.data(), length, nullptr, 0, nullptr, nullptr);
  if (needed <= 0) throw InvalidArgumentException("The text is not valid UTF-16");
  std::string result(static_cast<std::size_t>(needed), '\0');
  WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, utf16.data(), length, result.data(), needed, nullptr, nullptr);
  return result;
}

}  // namespace framework::win32

namespace framework::backend {

std::wstring Utf16FromUtf8(std::string_view utf8) { return win32::Widen(utf8); }
std::string Utf8FromUtf16(std::wstring_view utf16) { return win32::Narrow(utf16); }

}  // namespace framework::backend
