#pragma once

#include <cstdint>
#include <vector>

namespace prismelle::tools {

struct IconImageFormat {
  int size;           // width and height in pixels
  int bitsPerPixel;   // 8 (palette) or 32 (blue, green, red, alpha)
};

// The application icon's images, in the order of its icon directory.
inline constexpr IconImageFormat kIconImageFormats[] = {
    {48, 8}, {32, 8}, {16, 8}, {256, 32}, {48, 32}, {32, 32}, {16, 32},
};

// One icon image as an uncompressed device-independent bitmap: information header,
// palette (8 bits only), colour rows bottom-up, then the all-zero (opaque) 1-bit mask.
std::vector<std::uint8_t> EncodeIconImage(IconImageFormat format);

}  // namespace prismelle::tools
