#pragma once

#include "framework/win32/win32_api.h"

#include <string>

namespace framework::win32 {

// An open file handle, closed on every way out.
class FileHandle {
 public:
  explicit FileHandle(HANDLE handle = INVALID_HANDLE_VALUE) : handle_(handle) {}
  ~FileHandle() {
    if (IsOpen()) CloseHandle(handle_);
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  FileHandle(FileHandle&& other) noexcept : handle_(other.Release()) {}

  bool IsOpen() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE Get() const { return handle_; }
  HANDLE Release() {
    const HANDLE handle = handle_;
    handle_ = INVALID_HANDLE_VALUE;
    return handle;
  }

 private:
  HANDLE handle_;
};

// Opens an existing file with this access when it is a regular file on a
// disk; a folder, a device ("NUL", "COM1") or a pipe is refused, before the
// open where its name tells, else at the handle. Never makes a file. On
// failure the handle is closed and GetLastError tells why (ERROR_BAD_FILE_TYPE
// for a file that is not regular).
FileHandle OpenRegularFile(const std::wstring& path, DWORD access);

}  // namespace framework::win32
