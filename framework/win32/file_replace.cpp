#include "framework/win32/file_replace.h"

#include "framework/win32/win32_api.h"

#include <atomic>
#include <string>

#include "framework/backend/files.h"
#include "framework/win32/system_error.h"
#include "framework/win32/text_encoding.h"

namespace framework::win32 {
namespace {

// Never a folder, a read-only file, a device or a pipe: a name like "NUL" or "COM1" opens a
// device, not a file.
void CheckTarget(const std::string& utf8Path, const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return;
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) FailFile(utf8Path, "this is a folder, not a file");
  // Windows refuses to move a file over a read-only one; Wine would replace
  // it, so the refusal is made here on every system.
  if (attributes & FILE_ATTRIBUTE_READONLY) FailFile(utf8Path, ERROR_ACCESS_DENIED);
  HANDLE existing = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, 0, nullptr);
  if (existing == INVALID_HANDLE_VALUE) return;  // the move will say why
  const DWORD type = GetFileType(existing);
  CloseHandle(existing);
  if (type != FILE_TYPE_DISK) FailFile(utf8Path, "this is not a regular file");
}

// The folder part of the path, with its closing separator ("C:" for
// "C:name"); empty for a bare name in the current folder.
std::wstring FolderOf(const std::wstring& path) {
  const std::size_t end = path.find_last_of(L"\\/:");
  return end == std::wstring::npos ? std::wstring() : path.substr(0, end + 1);
}

// "~prismelle-<process>-<n>.tmp" in the target's own folder, so that the
// final move stays on one volume. The name is short and its own, not the
// target's with more after it: a target whose name is as long as the file
// system allows must still have a temporary file beside it.
std::wstring TemporaryNameBeside(const std::wstring& path) {
  static std::atomic<unsigned> counter{0};
  return FolderOf(path) + L"~prismelle-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
         std::to_wstring(++counter) + L".tmp";
}

// The longest name of a file, in UTF-16 units, that Windows' file systems
// (NTFS, FAT, exFAT) take.
constexpr std::size_t kLongestFileName = 255;

void CheckNameLength(const std::string& utf8Path, const std::wstring& path) {
  if (path.size() - FolderOf(path).size() > kLongestFileName)
    FailFile(utf8Path, "the file name is longer than " + std::to_string(kLongestFileName) + " characters");
}

class TemporaryFile {
 public:
  TemporaryFile(const std::string& utf8Target, std::wstring name) : target_(utf8Target), name_(std::move(name)) {
    handle_ = CreateFileW(name_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle_ == INVALID_HANDLE_VALUE) {
      const DWORD error = GetLastError();
      if (error == ERROR_ACCESS_DENIED)
        throw backend::FolderTakesNoNewFilesException(target_ + ": " + SystemErrorText(error));
      FailFile(target_, error);
    }
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
    if (!moved_) DeleteFileW(name_.c_str());
  }

  void Write(std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
      const DWORD chunk = bytes.size() > (1u << 30) ? (1u << 30) : static_cast<DWORD>(bytes.size());
      DWORD written = 0;
      if (!WriteFile(handle_, bytes.data(), chunk, &written, nullptr)) FailFile(target_, GetLastError());
      if (written == 0) FailFile(target_, "nothing could be written");
      bytes = bytes.subspan(written);
    }
  }

  void Close() {
    if (!FlushFileBuffers(handle_)) FailFile(target_, GetLastError());
    const HANDLE handle = handle_;
    handle_ = INVALID_HANDLE_VALUE;
    if (!CloseHandle(handle)) FailFile(target_, GetLastError());
  }

  void MoveOver(const std::wstring& path) {
    if (!MoveFileExW(name_.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
      FailFile(target_, GetLastError());
    moved_ = true;
  }

 private:
  std::string target_;
  std::wstring name_;
  HANDLE handle_ = INVALID_HANDLE_VALUE;
  bool moved_ = false;
};

}  // namespace

void WriteFileReplacing(const std::string& utf8Path, std::span<const std::uint8_t> bytes) {
  const std::wstring path = Widen(utf8Path);
  if (path.empty()) FailFile(utf8Path, "no file name was given");
  CheckNameLength(utf8Path, path);
  CheckTarget(utf8Path, path);
  TemporaryFile temporary(utf8Path, TemporaryNameBeside(path));
  temporary.Write(bytes);
  temporary.Close();
  temporary.MoveOver(path);
}

}  // namespace framework::win32
