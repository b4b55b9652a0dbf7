#include "framework/win32/overwrite_in_place.h"

#include "framework/win32/win32_api.h"

#include "framework/win32/regular_file.h"
#include "framework/win32/system_error.h"
#include "framework/win32/text_encoding.h"

namespace framework::win32 {
namespace {

bool SetLength(HANDLE file, std::int64_t length) {
  LARGE_INTEGER position{};
  position.QuadPart = length;
  return SetFilePointerEx(file, position, nullptr, FILE_BEGIN) && SetEndOfFile(file);
}

// Takes the disk's room for the whole length before anything is written,
// without changing the file: its length and bytes stay as they were until
// the one write. A file system that cannot reserve room is written without
// it, and so is a file under Wine, which does not offer the reservation.
void Reserve(const std::string& utf8Path, HANDLE file, std::int64_t length) {
  FILE_ALLOCATION_INFO room{};
  room.AllocationSize.QuadPart = length;
  if (SetFileInformationByHandle(file, FileAllocationInfo, &room, sizeof room)) return;
  switch (const DWORD error = GetLastError()) {
    case ERROR_NOT_SUPPORTED:
    case ERROR_INVALID_PARAMETER:
    case ERROR_INVALID_FUNCTION:
    case ERROR_CALL_NOT_IMPLEMENTED:
      return;
    default:
      FailFile(utf8Path, error);
  }
}

void WriteAll(const std::string& utf8Path, HANDLE file, std::span<const std::uint8_t> bytes) {
  if (!SetFilePointerEx(file, LARGE_INTEGER{}, nullptr, FILE_BEGIN)) FailFile(utf8Path, GetLastError());
  while (!bytes.empty()) {
    const DWORD chunk = bytes.size() > (1u << 30) ? (1u << 30) : static_cast<DWORD>(bytes.size());
    DWORD written = 0;
    if (!WriteFile(file, bytes.data(), chunk, &written, nullptr)) FailFile(utf8Path, GetLastError());
    if (written == 0) FailFile(utf8Path, "nothing could be written");
    bytes = bytes.subspan(written);
  }
}

}  // namespace

void OverwriteFileInPlace(const std::string& utf8Path, std::span<const std::uint8_t> bytes) {
  const std::wstring path = Widen(utf8Path);
  if (path.empty()) FailFile(utf8Path, "no file name was given");
  FileHandle file = OpenRegularFile(path, GENERIC_WRITE);
  if (!file.IsOpen()) {
    const DWORD error = GetLastError();
    if (error == ERROR_BAD_FILE_TYPE) FailFile(utf8Path, "this is not a regular file");
    FailFile(utf8Path, error);
  }
  LARGE_INTEGER oldSize{};
  if (!GetFileSizeEx(file.Get(), &oldSize)) FailFile(utf8Path, GetLastError());
  // From the write on, until the cut, a crash leaves the file damaged: one
  // write of the whole picture keeps that time as short as it can be.
  const auto length = static_cast<std::int64_t>(bytes.size());
  if (length > oldSize.QuadPart) Reserve(utf8Path, file.Get(), length);
  WriteAll(utf8Path, file.Get(), bytes);
  if (length < oldSize.QuadPart && !SetLength(file.Get(), length)) FailFile(utf8Path, GetLastError());
  if (!FlushFileBuffers(file.Get())) FailFile(utf8Path, GetLastError());
  if (!CloseHandle(file.Release())) FailFile(utf8Path, GetLastError());
}

}  // namespace framework::win32
