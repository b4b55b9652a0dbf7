#pragma once

#include <cstdint>
#include <vector>

namespace resources_test {

// The application icon's images in the order of its icon group.
struct IconFormat {
  std::uint16_t id;
  int size;
  int bitsPerPixel;
  std::uint32_t bytes;
};

inline constexpr IconFormat kIconFormats[] = {
    {1, 48, 8, 3752},     {2, 32, 8, 2216},  {3, 16, 8, 1384}, {4, 256, 32, 270376},
    {5, 48, 32, 9640},    {6, 32, 32, 4264}, {7, 16, 32, 1128},
};

inline std::vector<IconFormat> IconFormatsWithBits(int bitsPerPixel) {
  std::vector<IconFormat> formats;
  for (const IconFormat& format : kIconFormats) {
    if (format.bitsPerPixel == bitsPerPixel) formats.push_back(format);
  }
  return formats;
}

}  // namespace resources_test
