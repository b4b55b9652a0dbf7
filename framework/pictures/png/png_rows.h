#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "framework/pictures/png/png_bytes.h"

namespace framework {

// What a PNG's image data does past the picture's rows.
enum class PastTheRows { EndsThere, RunsOn, Refused };

// What inflating the rows showed.
struct InflatedRows {
  PastTheRows past = PastTheRows::Refused;
  std::uint32_t adler = 0;  // of the rows alone
  // Where the deflate block in which the rows end begins: the compressed
  // byte it begins in and the bits of that byte that still belong to the
  // block before; and the rows from that block's start on. A stream that
  // runs on can be cut there: the blocks before it as they are, the rest
  // of the rows stored.
  const std::uint8_t* lastBlockByte = nullptr;
  int bitsBefore = 0;
  PngBytes rowsInLastBlock;
};

// Inflates the image data, which comes in pieces, with zlib (which checks
// its Huffman tables and, where the stream ends, its Adler-32) to the end
// of the rows and one byte past them, never further. The pieces must stay
// where they are until the rows are put together.
InflatedRows InflateRows(const std::function<std::span<const std::uint8_t>()>& nextPiece, std::uint64_t rowBytes);

}  // namespace framework
