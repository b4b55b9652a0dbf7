/*
 * Reads the 13 bytes of a PNG header chunk, checks them against picture limits, and works out how
 * many bytes the rows take once inflated. Channels ties each PNG colour type to its allowed depths
 * and channel count. It serves both to validate a header and to give RowBytes its bits per pixel,
 * so a header that ReadPngHeader accepts always has a nonzero channel count.
 */
#include "framework/pictures/png/png_header.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "framework/pictures/png/big_endian.h"

namespace framework {
namespace {

// The channels of a pixel of this colour type at this depth; 0 for a pair
// no decoder takes.
unsigned Channels(unsigned colourType, unsigned depth) {
  const auto depthIn = [depth](std::initializer_list<unsigned> allowed) {
    return std::find(allowed.begin(), allowed.end(), depth) != allowed.end();
  };
  switch (colourType) {
    // The colour types are grey, truecolour, palette index, grey with alpha, and truecolour with
    // alpha.
    case 0: return depthIn({1, 2, 4, 8, 16}) ? 1 : 0;
    case 2: return depthIn({8, 16}) ? 3 : 0;
    case 3: return depthIn({1, 2, 4, 8}) ? 1 : 0;
    case 4: return depthIn({8, 16}) ? 2 : 0;
    case 6: return depthIn({8, 16}) ? 4 : 0;
    default: return 0;
  }
}

bool WithinLimits(std::uint64_t width, std::uint64_t height, const PictureLimits& limits) {
  // In 64 bits the product of two 32-bit sides cannot overflow.
  const auto side = static_cast<std::uint64_t>(limits.maximumSide);
  return width >= 1 && height >= 1 && width <= side && height <= side &&
         width * height <= static_cast<std::uint64_t>(limits.maximumPixels);
}

}  // namespace

std::optional<PngHeader> ReadPngHeader(std::span<const std::uint8_t> data, const PictureLimits& limits) {
  if (data.size() != 13) return std::nullopt;
  // The fields are width, height, depth at 8, colour type at 9 and interlace at 12; compression
  // and filter at 10 and 11 are only checked.
  const PngHeader header{BigEndian32(data.data()), BigEndian32(data.data() + 4), data[8], data[9], data[12]};
  const unsigned compression = data[10], filter = data[11];
  if (!WithinLimits(header.width, header.height, limits) || Channels(header.colourType, header.depth) == 0 ||
      compression != 0 || filter != 0 || header.interlace > 1)
    return std::nullopt;
  return header;
}

std::uint64_t RowBytes(const PngHeader& header) {
  const std::uint64_t bitsPerPixel = std::uint64_t{Channels(header.colourType, header.depth)} * header.depth;
  const auto rows = [&](std::uint64_t width, std::uint64_t height) -> std::uint64_t {
    // Each row is a filter byte plus its bits rounded up to bytes. Width 3 at 2-bit palette depth
    // gives 1 + 1 = 2 bytes per row. An empty pass has no rows, so it has no filter bytes either.
    return width == 0 ? 0 : height * (1 + (width * bitsPerPixel + 7) / 8);
  };
  if (header.interlace == 0) return rows(header.width, header.height);
  // The seven passes of Adam7: first column and row, and their steps.
  constexpr std::array<std::array<std::uint64_t, 4>, 7> kPasses{
      {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}};
  std::uint64_t total = 0;
  for (const auto& [x, y, xStep, yStep] : kPasses) {
    // A pass covers the columns from its first one in its steps. Width 10 with first column 4 and
    // step 8 gives (10 - 4 + 7) / 8 = 1.
    const std::uint64_t width = header.width > x ? (header.width - x + xStep - 1) / xStep : 0;
    const std::uint64_t height = header.height > y ? (header.height - y + yStep - 1) / yStep : 0;
    total += rows(width, height);
  }
  return total;
}

}  // namespace framework
