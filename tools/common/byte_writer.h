/*
 * Builds binary files in memory: ByteWriter appends bytes and little-endian integers to a growing
 * vector and can overwrite a 16-bit value already written. AlignTo4 rounds an offset up to the
 * next multiple of four, so 5 becomes 8 while 8 stays 8.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace prismelle::tools {

// Resource files align each entry to 32 bits.
inline std::size_t AlignTo4(std::size_t offset) { return (offset + 3) & ~std::size_t{3}; }

// Appends little-endian integers, the byte order of every Windows file format.
class ByteWriter {
 public:
  void U8(std::uint8_t value) { bytes_.push_back(value); }
  void U16(std::uint16_t value) {
    U8(static_cast<std::uint8_t>(value));
    U8(static_cast<std::uint8_t>(value >> 8));
  }
  // Low half first: 0x12345678 is written as 78 56 34 12.
  void U32(std::uint32_t value) {
    U16(static_cast<std::uint16_t>(value));
    U16(static_cast<std::uint16_t>(value >> 16));
  }
  void Append(const std::vector<std::uint8_t>& more) {
    bytes_.insert(bytes_.end(), more.begin(), more.end());
  }
  void Zeros(std::size_t count) { bytes_.insert(bytes_.end(), count, 0); }
  // at() throws std::out_of_range if the two bytes were not yet written.
  void PatchU16(std::size_t offset, std::uint16_t value) {
    bytes_.at(offset) = static_cast<std::uint8_t>(value);
    bytes_.at(offset + 1) = static_cast<std::uint8_t>(value >> 8);
  }

  std::size_t Size() const { return bytes_.size(); }
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

}  // namespace prismelle::tools
