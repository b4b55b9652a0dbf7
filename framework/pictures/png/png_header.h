#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace framework {

// How large a picture read from a file may be.
struct PictureLimits {
  std::int64_t maximumSide;
  std::int64_t maximumPixels;
};

// What a PNG's header chunk says of its picture.
struct PngHeader {
  std::uint32_t width, height;
  std::uint8_t depth, colourType, interlace;

  bool HasPalette() const { return colourType == 3; }
  bool HasColour() const { return (colourType & 2) != 0; }
};

// The header chunk's 13 bytes read; nothing for a header no decoder takes
// (a bad colour type or depth, an unknown method) and for a size beyond the
// limits, so that such a file is refused before anything more is read.
std::optional<PngHeader> ReadPngHeader(std::span<const std::uint8_t> data, const PictureLimits& limits);

// The bytes of the picture's rows once inflated, each row with its filter
// byte, over all seven passes of an interlaced picture.
std::uint64_t RowBytes(const PngHeader& header);

}  // namespace framework
