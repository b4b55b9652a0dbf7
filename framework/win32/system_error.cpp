/*
 * Turns Win32 error codes into one-line UTF-8 text and raises file errors as IOException with the
 * path in front, using that text for a code.
 */
#include "framework/win32/system_error.h"

#include "framework/object/exceptions.h"
#include "framework/win32/text_encoding.h"

namespace framework::win32 {

std::string SystemErrorText(DWORD code) {
  wchar_t* buffer = nullptr;
  // With FORMAT_MESSAGE_ALLOCATE_BUFFER the system allocates the text and stores its pointer
  // through the cast, which is why it is freed with LocalFree.
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code,
      0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  std::wstring text = length ? std::wstring(buffer, length) : std::wstring();
  LocalFree(buffer);
  // "Access is denied.\r\n" becomes "Access is denied", ready to follow a path and a colon.
  while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' ' || text.back() == L'.'))
    text.pop_back();
  // For example "system error 1234" when the system has no text.
  if (text.empty()) return "system error " + std::to_string(code);
  return Narrow(text);
}

void FailFile(const std::string& utf8Path, const std::string& reason) {
  throw IOException(utf8Path + ": " + reason);
}

void FailFile(const std::string& utf8Path, DWORD errorCode) { FailFile(utf8Path, SystemErrorText(errorCode)); }

}  // namespace framework::win32
