#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace resources_test {

using Bytes = std::vector<std::uint8_t>;

// Reads little-endian fields from a byte span and refuses to read past its end.
class ByteReader {
 public:
  ByteReader(const Bytes& bytes, std::size_t offset, std::size_t end)
      : bytes_(bytes), offset_(offset), end_(end) {
    if (end > bytes.size() || offset > end) throw std::runtime_error("span outside the data");
  }
  explicit ByteReader(const Bytes& bytes) : ByteReader(bytes, 0, bytes.size()) {}
  // The reader keeps a reference to the bytes, so it must not read a temporary.
  ByteReader(Bytes&&, std::size_t = 0, std::size_t = 0) = delete;

  std::uint8_t U8() {
    Need(1);
    return bytes_[offset_++];
  }
  std::uint16_t U16() {
    const std::uint16_t low = U8();
    return static_cast<std::uint16_t>(low | U8() << 8);
  }
  std::uint32_t U32() {
    const std::uint32_t low = U16();
    return low | static_cast<std::uint32_t>(U16()) << 16;
  }
  std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
  Bytes Take(std::size_t count) {
    Need(count);
    Bytes taken(bytes_.begin() + static_cast<std::ptrdiff_t>(offset_),
                 bytes_.begin() + static_cast<std::ptrdiff_t>(offset_ + count));
    offset_ += count;
    return taken;
  }
  std::u16string ZeroTerminatedUtf16() {
    std::u16string text;
    for (char16_t c; (c = static_cast<char16_t>(U16())) != 0;) text += c;
    return text;
  }
  // Skips to the next multiple of four bytes from the start of the data; the skipped
  // bytes must be zero.
  void AlignTo4() {
    while (offset_ % 4 != 0) {
      if (U8() != 0) throw std::runtime_error("non-zero padding at " + std::to_string(offset_ - 1));
    }
  }

  std::size_t Offset() const { return offset_; }
  std::size_t End() const { return end_; }
  bool AtEnd() const { return offset_ == end_; }

 private:
  void Need(std::size_t count) const {
    if (offset_ + count > end_) {
      throw std::runtime_error("read past the end at " + std::to_string(offset_));
    }
  }
  const Bytes& bytes_;
  std::size_t offset_;
  std::size_t end_;
};

}  // namespace resources_test
