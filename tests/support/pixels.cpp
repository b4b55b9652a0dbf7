/*
 * Helpers for looking at pixels. An Image copies a picture's pixels, and Part cuts a rectangle
 * from it. Gray, Lightness and HsvOf turn one packed pixel into a brightness measure through the
 * framework's channel accessors.
 */
#include "tests/support/pixels.h"

#include <algorithm>

namespace test_support {

Image::Image(const framework::Picture& picture)
    : width_(static_cast<int>(picture.Width())),
      height_(static_cast<int>(picture.Height())),
      pixels_(picture.Pixels(), picture.Pixels() + static_cast<std::size_t>(width_) * height_) {}

Image Image::Part(int x, int y, int width, int height) const {
  Image part;
  part.width_ = width;
  part.height_ = height;
  // Rows are taken in order, so the part is laid out like the whole image.
  for (int row = y; row < y + height; ++row)
    for (int column = x; column < x + width; ++column) part.pixels_.push_back(Pixel(column, row));
  return part;
}

int Gray(std::uint32_t pixel) {
  // The weights add up to 32, so white gives 255 and pure green gives 255 × 16 / 32 = 127.
  return (framework::RedOf(pixel) * 11 + framework::GreenOf(pixel) * 16 + framework::BlueOf(pixel) * 5) / 32;
}

int Lightness(std::uint32_t pixel) {
  const int r = framework::RedOf(pixel), g = framework::GreenOf(pixel), b = framework::BlueOf(pixel);
  // The midpoint of the largest and smallest channel: (255, 0, 0) gives 127.
  return (std::max({r, g, b}) + std::min({r, g, b})) / 2;
}

Hsv HsvOf(std::uint32_t pixel) {
  const double r = framework::RedOf(pixel) / 255.0, g = framework::GreenOf(pixel) / 255.0,
               b = framework::BlueOf(pixel) / 255.0;
  const double max = std::max({r, g, b}), min = std::min({r, g, b}), range = max - min;
  double hue = 0;
  if (range > 0) {
    // Red is checked first, so a tie for the largest channel takes the red branch.
    if (max == r) hue = (g - b) / range;
    else if (max == g) hue = 2 + (b - r) / range;
    else hue = 4 + (r - g) / range;
    hue /= 6;
    // This keeps hue in [0, 1): blue gives 4 / 6 ≈ 0.667, and magenta gives −1 / 6, which wraps to
    // 0.833.
    if (hue < 0) hue += 1;
  }
  // Black has max 0, so its saturation is set to 0 rather than divided by zero.
  return {hue, max > 0 ? range / max : 0, max};
}

}  // namespace test_support
