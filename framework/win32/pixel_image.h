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

// How large a picture read from a file may be.
struct PictureLimits {
  std::int64_t maximumSide;
  std::int64_t maximumPixels;

  bool Allow(std::int64_t width, std::int64_t height) const {
    return width >= 1 && height >= 1 && width <= maximumSide && height <= maximumSide &&
           width * height <= maximumPixels;
  }
};

}  // namespace framework::win32
