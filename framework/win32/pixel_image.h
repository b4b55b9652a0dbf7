#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace framework::win32 {

// Pixels as a top-down 32-bit DIB lays them out: rows of premultiplied
// 0xAARRGGBB values, width values per row, no padding.
struct PixelImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

struct PixelView {
  int width = 0;
  int height = 0;
  std::span<const std::uint32_t> pixels;
};

}  // namespace framework::win32
