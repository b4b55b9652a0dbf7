/*
 * Builds PNG files byte by byte for tests. PngStart gives the signature and an IHDR chunk, and
 * later chunks are appended with PutChunk, which writes length, type, data and a CRC-32. Image
 * data is either compressed in one call or fed to deflate piece by piece, which gives a stream
 * whose blocks end inside a byte.
 */
#include "tests/support/png_builder.h"

#include <zlib.h>

#include <algorithm>
#include <stdexcept>

namespace test_support {

// Most significant byte first: 0x0000010A becomes 00 00 01 0A.
void PutBigEndian(Bytes& bytes, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

void PutChunk(Bytes& file, const char* type, const Bytes& data) {
  PutBigEndian(file, static_cast<std::uint32_t>(data.size()));
  // The CRC covers the type and the data but not the length, so the offset just after the length
  // is kept.
  const std::size_t typeAt = file.size();
  file.insert(file.end(), type, type + 4);
  file.insert(file.end(), data.begin(), data.end());
  PutBigEndian(file, static_cast<std::uint32_t>(crc32(0, file.data() + typeAt, static_cast<uInt>(file.size() - typeAt))));
}

Bytes PngStart(std::uint32_t width, std::uint32_t height, std::uint8_t depth, std::uint8_t colourType,
               std::uint8_t interlace) {
  Bytes file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes header;
  PutBigEndian(header, width);
  PutBigEndian(header, height);
  // The two zeros are the compression and filter methods, the only ones PNG defines.
  header.insert(header.end(), {depth, colourType, 0, 0, interlace});
  PutChunk(file, "IHDR", header);
  return file;
}

Bytes ZlibStream(const Bytes& data, int level) {
  // compressBound is the most compress2 can need; length comes back as the size actually written,
  // so the buffer is trimmed to it.
  uLongf length = compressBound(static_cast<uLong>(data.size()));
  Bytes stream(length);
  if (compress2(stream.data(), &length, data.data(), static_cast<uLong>(data.size()), level) != Z_OK)
    throw std::runtime_error("zlib could not compress the test data");
  stream.resize(length);
  return stream;
}

Bytes ZlibStreamInBlocks(const Bytes& data, std::size_t blockBytes) {
  z_stream stream{};
  if (deflateInit(&stream, 6) != Z_OK) throw std::runtime_error("zlib could not start compressing");
  // This leaves room for the extra bits that each Z_BLOCK flush adds on top of what one-shot
  // compression needs.
  Bytes compressed(compressBound(static_cast<uLong>(data.size())) * 2 + 1024);
  stream.next_out = compressed.data();
  stream.avail_out = static_cast<uInt>(compressed.size());
  for (std::size_t at = 0; at < data.size(); at += blockBytes) {
    const std::size_t count = std::min(blockBytes, data.size() - at);
    stream.next_in = const_cast<Bytef*>(data.data() + at);
    stream.avail_in = static_cast<uInt>(count);
    const bool last = at + count == data.size();
    // Z_BLOCK ends the current deflate block without padding to a byte boundary; only the last
    // piece finishes the stream.
    deflate(&stream, last ? Z_FINISH : Z_BLOCK);
  }
  compressed.resize(stream.total_out);
  deflateEnd(&stream);
  return compressed;
}

}  // namespace test_support
