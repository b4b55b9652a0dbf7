#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "framework/files/byte_source.h"
#include "framework/pictures/png/png_bytes.h"
#include "framework/pictures/png/png_header.h"

namespace framework {

// A PNG file made ready for a decoder: its signature and header, its palette
// and transparency, its image data and the end. The image data is the
// file's own when its stream ends where the rows do; else it is the rows,
// inflated and stored uncompressed, so that no decoder can run on past the
// last row however far the file's own stream would.
class PngToDecode {
 public:
  PngToDecode(const PngHeader& header, PngBytes bytes) : header_(header), bytes_(std::move(bytes)) {}

  std::int64_t Width() const { return header_.width; }
  std::int64_t Height() const { return header_.height; }
  std::span<const std::uint8_t> File() const { return bytes_; }

 private:
  PngHeader header_;
  PngBytes bytes_;
};

// Reads a PNG file from its start and keeps only what a decoder needs:
// - the header first: a size beyond the limits, a bad colour type or depth
//   refuses the file before anything more is read;
// - then the chunks as they come, never the whole file: the palette and the
//   transparency are kept, a few hundred other chunks are passed over
//   unread, an unknown critical chunk refuses the file;
// - then the image data, inflated by zlib (which checks its Huffman tables
//   and its Adler-32) into no more than the rows and one byte. What follows
//   the rows is never inflated: a stream that runs on past them gives its
//   rows, stored, once the CRC of each chunk read agrees; a stream that ends
//   before them, is broken, is cut short or is far longer than its rows
//   could need refuses the file. A stream that ends with the rows is handed
//   on as it is, its chunks' CRCs left to whoever decodes it (see
//   PngChunkSumsAgree). Nothing after the image data is read.
// Nothing when the file is refused.
std::optional<PngToDecode> ReadPngToDecode(ByteSource& file, const PictureLimits& limits);

}  // namespace framework
