/*
 * Opens regular files for reading as byte sources. OpenToRead gives null when the converted name
 * is empty or OpenRegularFile refuses the file, and the source owns the handle from then on.
 */
#include "framework/win32/win32_api.h"

#include <algorithm>
#include <memory>

#include "framework/win32/regular_file.h"
#include "framework/win32/services.h"
#include "framework/win32/text_encoding.h"

namespace framework::win32 {
namespace {

class ReadableFile : public ByteSource {
 public:
  explicit ReadableFile(FileHandle file) : file_(std::move(file)) {}

  // Loops until the span is full, in pieces of at most 2^30 bytes so each fits a DWORD; an error
  // or the end of the file stops it, so a short count means either.
  std::size_t Read(std::span<std::uint8_t> into) override {
    std::size_t total = 0;
    while (total < into.size()) {
      DWORD read = 0;
      const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(into.size() - total, 1u << 30));
      if (!ReadFile(file_.Get(), into.data() + total, wanted, &read, nullptr) || read == 0) break;
      total += read;
    }
    return total;
  }
  // Refuses a skip past the end without moving: at position 90 of a 100-byte file, Skip(11) is
  // false and Skip(10) moves to the end.
  bool Skip(std::uint64_t count) override {
    LARGE_INTEGER size{}, at{};
    if (!GetFileSizeEx(file_.Get(), &size) || !SetFilePointerEx(file_.Get(), LARGE_INTEGER{}, &at, FILE_CURRENT) ||
        count > static_cast<std::uint64_t>(size.QuadPart - at.QuadPart))
      return false;
    LARGE_INTEGER step{};
    step.QuadPart = static_cast<LONGLONG>(count);
    return SetFilePointerEx(file_.Get(), step, nullptr, FILE_CURRENT);
  }

 private:
  FileHandle file_;
};

}  // namespace

std::unique_ptr<ByteSource> Win32Files::OpenToRead(const std::string& path) {
  const std::wstring name = Widen(path);
  if (name.empty()) return nullptr;
  FileHandle file = OpenRegularFile(name, GENERIC_READ);
  if (!file.IsOpen()) return nullptr;
  return std::make_unique<ReadableFile>(std::move(file));
}

}  // namespace framework::win32
