#pragma once

// Source-over of one premultiplied pixel onto another, for the code that
// blends pixel by pixel (fills and picture copies).

#include <algorithm>
#include <cstdint>

namespace framework::raster {

// How much of the unit interval [i, i + 1] lies in [low, high].
inline double Overlap(int i, double low, double high) {
  return std::min(i + 1.0, high) - std::max<double>(i, low);
}

inline std::uint32_t Channel(std::uint32_t pixel, int shift) { return (pixel >> shift) & 0xFFu; }

// `source` covering `coverage` (0 to 1) of the pixel `target`.
inline std::uint32_t BlendOver(std::uint32_t target, std::uint32_t source, float coverage) {
  const float keep = 1.0f - coverage * static_cast<float>(Channel(source, 24)) / 255.0f;
  std::uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const float mixed = static_cast<float>(Channel(source, shift)) * coverage +
                        static_cast<float>(Channel(target, shift)) * keep;
    out |= static_cast<std::uint32_t>((mixed < 255.0f ? mixed : 255.0f) + 0.5f) << shift;
  }
  return out;
}

}  // namespace framework::raster
