#pragma once

#include <cstdint>
#include <span>

#include "framework/pictures/picture.h"

namespace framework::win32 {

// A picture's pixels as one span: rows of 0xAARRGGBB, top row first.
inline std::span<const std::uint32_t> PixelsOf(const Picture& picture) {
  return {picture.Pixels(), static_cast<std::size_t>(picture.Width() * picture.Height())};
}
inline std::span<std::uint32_t> PixelsOf(Picture& picture) {
  return {picture.Pixels(), static_cast<std::size_t>(picture.Width() * picture.Height())};
}

}  // namespace framework::win32
