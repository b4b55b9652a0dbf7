/*
 * Opens existing files only when they are regular disk files, refusing any other with
 * ERROR_BAD_FILE_TYPE so callers can tell that refusal from a failed open.
 */
#include "framework/win32/regular_file.h"

namespace framework::win32 {
namespace {

bool IsRegular(HANDLE file) {
  BY_HANDLE_FILE_INFORMATION information{};
  return GetFileType(file) == FILE_TYPE_DISK && GetFileInformationByHandle(file, &information) &&
         !(information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

FileHandle Refused() {
  SetLastError(ERROR_BAD_FILE_TYPE);
  return FileHandle();
}

}  // namespace

FileHandle OpenRegularFile(const std::wstring& path, DWORD access) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  // A missing or unreachable path keeps the error GetFileAttributesW left.
  if (attributes == INVALID_FILE_ATTRIBUTES) return FileHandle();
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) return Refused();
  FileHandle file(CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.IsOpen()) return file;
  // Devices and pipes pass the attribute check, so the open handle's type is checked too; on
  // refusal the handle closes as it goes out of scope.
  if (!IsRegular(file.Get())) return Refused();
  return file;
}

}  // namespace framework::win32
