#pragma once

#include <cstdint>
#include <vector>

#include "framework/pictures/picture.h"

namespace test_support {

struct Position {
  int x, y;
};

// A copy of a picture's pixels, 0xAARRGGBB premultiplied, to compare and
// probe after the picture has changed or gone.
class Image {
 public:
  Image() = default;
  explicit Image(const framework::Picture& picture);

  int Width() const { return width_; }
  int Height() const { return height_; }
  std::uint32_t Pixel(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  std::uint32_t Pixel(Position p) const { return Pixel(p.x, p.y); }
  // The part of the image at (x, y) of that size.
  Image Part(int x, int y, int width, int height) const;
  bool operator==(const Image&) const = default;

 private:
  int width_ = 0, height_ = 0;
  std::vector<std::uint32_t> pixels_;
};

// An opaque pixel of that colour.
constexpr std::uint32_t Opaque(int red, int green, int blue) {
  return 0xFF000000u | static_cast<std::uint32_t>(red) << 16 | static_cast<std::uint32_t>(green) << 8 |
         static_cast<std::uint32_t>(blue);
}

// How bright an opaque pixel looks, 0 to 255.
int Gray(std::uint32_t pixel);
// The lightness of an opaque pixel: the mean of its strongest and weakest
// channel, 0 to 255.
int Lightness(std::uint32_t pixel);

// Hue (0 to 1), saturation and value of an opaque pixel.
struct Hsv {
  double hue, saturation, value;
};
Hsv HsvOf(std::uint32_t pixel);

}  // namespace test_support
