#pragma once

#include <array>
#include <cstdint>

namespace prismelle::tools {

struct Rgb {
  std::uint8_t red;
  std::uint8_t green;
  std::uint8_t blue;
  bool operator==(const Rgb&) const = default;
};

// The application icon: an ornament of square tiles on a 16 x 16 grid, mirror-symmetric
// about both middle lines. Every icon size must be a multiple of the grid size so that
// each tile covers whole pixels and the symmetry holds pixel for pixel.
inline constexpr int kTileGridSize = 16;

// The design's colours; the background first, then the tile colours.
inline constexpr std::array<Rgb, 5> kDesignColours{{
    {250, 244, 228},  // cream background
    {220, 38, 38},    // red
    {245, 140, 20},   // orange
    {30, 100, 220},   // blue
    {40, 160, 70},    // green
}};

// Index into kDesignColours of the pixel at (x, y), counted from the top-left corner of an
// icon of size x size pixels.
int DesignColourIndexAt(int x, int y, int size);

}  // namespace prismelle::tools
