#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "framework/buffered_reader.h"

namespace framework {

// A chunk's length, type and check sum around its data.
inline constexpr std::size_t kPngChunkFraming = 12;

// A chunk's length and type, read in front of its data.
struct PngChunkHead {
  std::uint32_t length;
  char type[4];

  std::string_view Type() const { return {type, 4}; }
  // A chunk a decoder may not pass over unknown.
  bool IsCritical() const { return (type[0] & 0x20) == 0; }
};

// The next chunk's head; nothing at the file's end, for a length beyond
// PNG's largest and for a type that is not four letters.
std::optional<PngChunkHead> ReadChunkHead(BufferedReader& reader);
// The chunk's data, once its check sum (which follows it) agrees; nothing
// when it does not or the file ends first.
std::optional<std::vector<std::uint8_t>> ReadCheckedData(BufferedReader& reader, const PngChunkHead& head);
// Passes over the chunk's data and check sum.
bool SkipChunk(BufferedReader& reader, const PngChunkHead& head);

// The image data: the data of consecutive IDAT chunks, from the first one's
// head on, in pieces, each chunk's check sum compared at its end. It gives at
// most `mostBytes` (the chunks' heads and sums counted too): more than that
// is not the data of the picture at hand, however it inflates.
class PngImageData {
 public:
  PngImageData(BufferedReader& reader, const PngChunkHead& first, std::uint64_t mostBytes);

  // The next piece; empty once the image data ends (another chunk follows),
  // the file ends, a check sum disagrees or the bound is passed.
  std::span<const std::uint8_t> Next();
  // Reads the rest of the current chunk and compares its check sum, where
  // that rest lies within the bound; false when the sum disagrees or the
  // file ends first.
  bool CheckRestOfChunk();

 private:
  bool StartNextChunk();
  bool EndChunk();

  BufferedReader& reader_;
  std::uint64_t left_;       // of the bound
  std::uint32_t inChunk_;    // data bytes left in the current chunk
  std::uint32_t crc_;
};

}  // namespace framework
