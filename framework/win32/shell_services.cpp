/*
 * Shell-level helpers: a task-modal message box, handing an address to the handler of its scheme
 * once IsOpenableAddress accepts it, and finding the desktop folder through the known-folder ids,
 * falling back to the profile folder.
 */
#include "framework/win32/shell_services.h"

#include "framework/win32/win32_api.h"

#include <shellapi.h>
#include <shlobj.h>

#include <algorithm>
#include <cctype>

#include "framework/win32/com_apartment.h"
#include "framework/win32/text_encoding.h"

namespace framework::win32 {
namespace {

bool IsSchemeCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
}

// Returns "" when the folder cannot be found; the path is freed in either case, which is a no-op
// when it is still null.
std::string KnownFolder(REFKNOWNFOLDERID id) {
  wchar_t* path = nullptr;
  std::string folder;
  if (SUCCEEDED(SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &path))) folder = Narrow(path);
  CoTaskMemFree(path);
  return folder;
}

// False for a missing or unreadable path as well as for a file.
bool IsFolder(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(Widen(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

void ShowMessageBox(const std::string& text, const std::string& caption) {
  MessageBoxW(nullptr, Widen(text).c_str(), Widen(caption).c_str(), MB_OK | MB_TASKMODAL);
}

// A scheme of two or more characters, so that "C:\..." is no address.
bool IsOpenableAddress(const std::string& url) {
  const std::size_t colon = url.find(':');
  if (colon == std::string::npos || colon < 2 || !std::isalpha(static_cast<unsigned char>(url[0]))) return false;
  if (!std::all_of(url.begin(), url.begin() + colon, IsSchemeCharacter)) return false;
  // A bare scheme such as "mailto:" has nothing to open.
  if (url.size() == colon + 1) return false;
  // Any space or control character refuses the whole address, so nothing unescaped reaches the
  // shell.
  return std::none_of(url.begin(), url.end(), [](char c) {
    return static_cast<unsigned char>(c) <= ' ' || c == '\x7F';
  });
}

void OpenAddress(const std::string& url) {
  if (!IsOpenableAddress(url)) return;
  // The handler of a scheme may use COM on this thread.
  EnsureComApartment();
  ShellExecuteW(nullptr, L"open", Widen(url).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

std::string DesktopFolder() {
  std::string folder = KnownFolder(FOLDERID_Desktop);
  // Also falls back when the desktop's path no longer names an existing folder.
  if (folder.empty() || !IsFolder(folder)) folder = KnownFolder(FOLDERID_Profile);
  return folder;
}

}  // namespace framework::win32
