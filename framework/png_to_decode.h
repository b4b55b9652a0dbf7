#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "framework/byte_source.h"
#include "framework/png_header.h"

namespace framework {

// A PNG file made ready for a decoder: its signature and header, its palette
// and transparency, the picture's rows inflated and stored uncompressed, and
// the end. A decoder's work on it is a copy and its filters; it cannot run
// on past the last row, however far the file's own image data would.
class PngToDecode {
 public:
  PngToDecode(const PngHeader& header, std::size_t size)
      : header_(header), bytes_(std::make_unique_for_overwrite<std::uint8_t[]>(size)), size_(size) {}

  std::int64_t Width() const { return header_.width; }
  std::int64_t Height() const { return header_.height; }
  std::span<const std::uint8_t> File() const { return {bytes_.get(), size_}; }
  std::span<std::uint8_t> Bytes() { return {bytes_.get(), size_}; }

 private:
  PngHeader header_;
  std::unique_ptr<std::uint8_t[]> bytes_;
  std::size_t size_;
};

// Reads a PNG file from its start and keeps only what a decoder needs:
// - the header first: a size beyond the limits, a bad colour type or depth
//   refuses the file before anything more is read;
// - then the chunks as they come, never the whole file: the palette and the
//   transparency are kept, a few hundred other chunks are passed over
//   unread, an unknown critical chunk refuses the file;
// - then the image data, inflated by zlib (which checks its Huffman tables
//   and its Adler-32) into no more than the rows and one byte, each chunk's
//   CRC compared. What follows the rows is never inflated: a stream that
//   runs on past them gives its rows; a stream that ends before them, is
//   broken, is cut short or is far longer than its rows could need refuses
//   the file. Nothing after that is read.
// Nothing when the file is refused.
std::optional<PngToDecode> ReadPngToDecode(ByteSource& file, const PictureLimits& limits);

}  // namespace framework
