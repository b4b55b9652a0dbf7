/*
 * Rebuilds a PNG held whole in memory so that its image data ends at the last row. Chunks splits
 * the file into views of typed chunks, RowBytes derives from IHDR how many inflated bytes the rows
 * take, and the joined IDAT run is inflated no further than that. Only when the stream runs on
 * does Rebuilt keep every byte before the first IDAT, write the rows as a zlib stream of stored
 * blocks in IDAT chunks, and close with IEND; chunks after the image data are not carried over.
 */
#include "framework/png_image_data.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>

#include "framework/inflate.h"

namespace framework {
namespace {

constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::size_t kChunkOverhead = 12;  // length, type and check
constexpr std::uint32_t kLongestChunk = 0x7FFFFFFF;

std::uint32_t BigEndian32(std::span<const std::uint8_t> bytes) {
  return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

void PutBigEndian32(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
  static const auto table = [] {
    std::array<std::uint32_t, 256> entries{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      // Subtracting the low bit from zero gives a mask of all ones or all zeros, so the constant
      // is folded in only when the bit shifted out was set, with no branch.
      for (int bit = 0; bit < 8; ++bit) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
      entries[n] = c;
    }
    return entries;
  }();
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::uint8_t byte : bytes) crc = table[(crc ^ byte) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

std::uint32_t Adler32(std::span<const std::uint8_t> bytes) {
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t byte : bytes) {
    // Both sums are reduced after every byte, so neither can overflow; with a starting at 1, empty
    // input gives 1.
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  return b << 16 | a;
}

struct Chunk {
  std::string_view type;
  std::span<const std::uint8_t> data;
  std::size_t start;  // of its length field in the file
};

// The chunks from the first on; stops at the file's end or at a chunk that
// does not fit in it.
std::vector<Chunk> Chunks(std::span<const std::uint8_t> file) {
  std::vector<Chunk> chunks;
  // Stops once fewer than 12 bytes remain; `at` never passes the file's size, since it only
  // advances over a chunk already checked to fit.
  for (std::size_t at = kSignature.size(); file.size() - at >= kChunkOverhead;) {
    const std::uint32_t length = BigEndian32(file.subspan(at));
    // Written as a subtraction so a large length cannot overflow the sum; a chunk that does not
    // fit ends the list.
    if (length > kLongestChunk || length > file.size() - at - kChunkOverhead) break;
    const auto* type = reinterpret_cast<const char*>(file.data() + at + 4);
    chunks.push_back({std::string_view(type, 4), file.subspan(at + 8, length), at});
    at += kChunkOverhead + length;
  }
  return chunks;
}

struct Limits {
  std::int64_t side, pixels;
};

// The bytes of the rows, each with its filter byte, that the header's size,
// colour type, depth and interlacing make; nothing for a header no decoder
// takes and for a size beyond the limits.
std::optional<std::uint64_t> RowBytes(std::span<const std::uint8_t> header, const Limits& limits) {
  if (header.size() != 13) return std::nullopt;
  // Each side is below 2^32, so their product fits in 64 bits.
  const std::uint64_t width = BigEndian32(header), height = BigEndian32(header.subspan(4));
  if (width > static_cast<std::uint64_t>(limits.side) || height > static_cast<std::uint64_t>(limits.side) ||
      width * height > static_cast<std::uint64_t>(limits.pixels))
    return std::nullopt;
  const unsigned depth = header[8], colourType = header[9], interlace = header[12];
  const auto channels = [&]() -> unsigned {
    const auto depths = [&](std::initializer_list<unsigned> allowed) {
      return std::find(allowed.begin(), allowed.end(), depth) != allowed.end();
    };
    switch (colourType) {
      case 0: return depths({1, 2, 4, 8, 16}) ? 1 : 0;
      case 2: return depths({8, 16}) ? 3 : 0;
      case 3: return depths({1, 2, 4, 8}) ? 1 : 0;
      case 4: return depths({8, 16}) ? 2 : 0;
      case 6: return depths({8, 16}) ? 4 : 0;
      default: return 0;
    }
  }();
  if (channels == 0 || width == 0 || height == 0 || interlace > 1) return std::nullopt;
  const std::uint64_t bitsPerPixel = std::uint64_t{channels} * depth;
  // One filter byte plus the row's bits rounded up to bytes; e.g. width 3, colour type 2, depth 8:
  // 24 bits a pixel, 1 + (72 + 7) / 8 = 10 bytes a row, 20 for a height of 2.
  const auto rows = [&](std::uint64_t w, std::uint64_t h) -> std::uint64_t {
    return w == 0 ? 0 : h * (1 + (w * bitsPerPixel + 7) / 8);
  };
  if (interlace == 0) return rows(width, height);
  // The seven passes of Adam7: first column and row, and their steps.
  constexpr std::array<std::array<std::uint64_t, 4>, 7> kPasses{
      {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}};
  std::uint64_t total = 0;
  // A pass whose first column or row lies outside the picture is empty and adds nothing; e.g. the
  // 3 by 2 picture above, interlaced, gives 4 + 0 + 0 + 4 + 0 + 4 + 10 = 22 bytes.
  for (const auto& [x, y, xStep, yStep] : kPasses) {
    const std::uint64_t w = width > x ? (width - x + xStep - 1) / xStep : 0;
    const std::uint64_t h = height > y ? (height - y + yStep - 1) / yStep : 0;
    total += rows(w, h);
  }
  return total;
}

void PutChunk(std::vector<std::uint8_t>& file, std::string_view type, std::span<const std::uint8_t> data) {
  PutBigEndian32(file, static_cast<std::uint32_t>(data.size()));
  const std::size_t typeStart = file.size();
  file.insert(file.end(), type.begin(), type.end());
  file.insert(file.end(), data.begin(), data.end());
  PutBigEndian32(file, Crc32(std::span(file).subspan(typeStart)));
}

// The rows as a zlib stream of stored blocks: no compression, so the
// decoder's work is a copy.
std::vector<std::uint8_t> StoredZlibStream(std::span<const std::uint8_t> rows) {
  constexpr std::size_t kLargestStoredBlock = 65535;
  std::vector<std::uint8_t> stream{0x78, 0x01};
  std::size_t at = 0;
  // A do-while writes at least one block; e.g. 100000 row bytes make a block of 65535 and a final
  // one of 34465.
  do {
    const std::size_t length = std::min(kLargestStoredBlock, rows.size() - at);
    const bool last = at + length == rows.size();
    // The lowest bit marks the final block; the next two, zero, mark it as stored.
    stream.push_back(last ? 1 : 0);
    stream.push_back(static_cast<std::uint8_t>(length));
    stream.push_back(static_cast<std::uint8_t>(length >> 8));
    stream.push_back(static_cast<std::uint8_t>(~length));
    stream.push_back(static_cast<std::uint8_t>(~length >> 8));
    stream.insert(stream.end(), rows.begin() + at, rows.begin() + at + length);
    at += length;
  } while (at < rows.size());
  PutBigEndian32(stream, Adler32(rows));
  return stream;
}

std::vector<std::uint8_t> Rebuilt(std::span<const std::uint8_t> before, std::span<const std::uint8_t> rows) {
  constexpr std::size_t kImageDataChunk = 1 << 20;
  std::vector<std::uint8_t> file(before.begin(), before.end());
  const std::vector<std::uint8_t> stream = StoredZlibStream(rows);
  // Cuts the stream into IDAT chunks of at most 1 MiB; e.g. a 2.5 MiB stream gives two full chunks
  // and one of 0.5 MiB.
  for (std::size_t at = 0; at < stream.size(); at += kImageDataChunk)
    PutChunk(file, "IDAT", std::span(stream).subspan(at, std::min(kImageDataChunk, stream.size() - at)));
  PutChunk(file, "IEND", {});
  return file;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> PngEndingAtLastRow(std::span<const std::uint8_t> file,
                                                            std::int64_t maximumSide, std::int64_t maximumPixels) {
  if (file.size() < kSignature.size() || !std::equal(kSignature.begin(), kSignature.end(), file.begin()))
    return std::nullopt;
  const std::vector<Chunk> chunks = Chunks(file);
  if (chunks.empty() || chunks.front().type != "IHDR") return std::nullopt;
  const std::optional<std::uint64_t> rowBytes = RowBytes(chunks.front().data, {maximumSide, maximumPixels});
  const auto firstData = std::find_if(chunks.begin(), chunks.end(), [](const Chunk& c) { return c.type == "IDAT"; });
  if (!rowBytes || firstData == chunks.end()) return std::nullopt;
  // The image data is the run of consecutive IDAT chunks.
  std::vector<std::uint8_t> stream;
  // Only the run starting at the first IDAT counts; an IDAT after some other chunk is left out.
  for (auto chunk = firstData; chunk != chunks.end() && chunk->type == "IDAT"; ++chunk)
    stream.insert(stream.end(), chunk->data.begin(), chunk->data.end());
  const Inflated rows = InflateAtMost(stream, *rowBytes);
  // Only a stream that inflates past its rows is rebuilt; any other ending gives nothing.
  if (rows.ending != Inflated::Ending::RunsOn) return std::nullopt;
  return Rebuilt(file.first(firstData->start), rows.bytes);
}

}  // namespace framework
