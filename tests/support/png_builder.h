#pragma once

#include <cstdint>
#include <vector>

namespace test_support {

using Bytes = std::vector<std::uint8_t>;

// The pieces of a PNG file, put together by hand so that a test can make
// any file, a damaged one too: a number as PNG stores it, a chunk with its
// length, type and check sum (zlib's CRC-32).
void PutBigEndian(Bytes& bytes, std::uint32_t value);
void PutChunk(Bytes& file, const char* type, const Bytes& data);
// The signature and the header chunk.
Bytes PngStart(std::uint32_t width, std::uint32_t height, std::uint8_t depth, std::uint8_t colourType,
               std::uint8_t interlace = 0);
// The data as a zlib stream, compressed by zlib.
Bytes ZlibStream(const Bytes& data, int level = 9);
// The same in many deflate blocks, one for each `blockBytes` of the data,
// which end wherever their last code ends, not at a byte's end.
Bytes ZlibStreamInBlocks(const Bytes& data, std::size_t blockBytes);

}  // namespace test_support
