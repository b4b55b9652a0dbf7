#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "framework/files/buffered_reader.h"
#include "framework/pictures/png/png_bytes.h"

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
// Whether every chunk of a whole PNG file has the check sum of its type and
// data.
bool PngChunkSumsAgree(std::span<const std::uint8_t> file);

// The image data as the file holds it: the consecutive IDAT chunks from the
// first one's head on, appended whole (heads and check sums too) to the
// file a decoder will get, and handed out piece by piece for inflating. It
// takes at most `mostBytes`, the chunks' heads and sums counted: more is not
// the data of the picture at hand, however it inflates. The file must have
// room reserved for that much, so that pieces stay where they are.
class PngImageData {
 public:
  PngImageData(BufferedReader& reader, PngBytes& file, const PngChunkHead& first, std::uint64_t mostBytes);

  // The next piece, as read into the file, valid while the file lives;
  // empty once the image data ends (another chunk follows), the file ends
  // or the bound is passed.
  std::span<const std::uint8_t> Next();

  enum class Rest { Read, BeyondTheBound, FileEnded };
  // Reads the rest of the current chunk and its check sum, where that lies
  // within the bound; once the image data has ended, the file has too.
  Rest ReadRestOfChunk();
  // Whether each chunk read whole has the check sum of its type and data.
  bool SumsAgree() const;
  // The data of the chunks read, the last one perhaps in part, in order.
  std::vector<std::span<const std::uint8_t>> Data() const;

 private:
  bool StartNextChunk();
  bool Append(std::size_t count);

  BufferedReader& reader_;
  PngBytes& file_;
  std::size_t firstChunk_;   // where the first chunk starts in the file
  std::uint64_t left_;       // of the bound
  std::uint32_t inChunk_;    // data bytes of the current chunk not read yet
  bool ended_ = false;
};

}  // namespace framework
