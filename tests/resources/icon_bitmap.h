#pragma once

#include <array>

#include "byte_reader.h"

namespace resources_test {

struct BitmapInfoHeader {
  std::uint32_t headerSize;
  std::int32_t width;
  std::int32_t height;
  std::uint16_t planes;
  std::uint16_t bitsPerPixel;
  std::uint32_t compression;
  std::uint32_t imageSize;
  std::int32_t xPixelsPerMeter;
  std::int32_t yPixelsPerMeter;
  std::uint32_t coloursUsed;
  std::uint32_t coloursImportant;
};

// A pixel as blue, green, red and the fourth byte (alpha in 32-bit images; for 8-bit
// images the palette entry's reserved byte).
using Bgra = std::array<std::uint8_t, 4>;

// An icon image split into its stored parts. Pixels are in reading order, top row first,
// although the image stores its rows bottom-up.
struct IconBitmap {
  BitmapInfoHeader header;
  std::vector<Bgra> palette;           // 256 entries for 8-bit images, else empty
  std::vector<std::uint8_t> indices;   // palette index of each pixel (8-bit images)
  std::vector<Bgra> pixels;            // colour of each pixel, looked up for 8-bit images
  Bytes mask;                          // the 1-bit mask as stored
  int Size() const { return header.width; }
  const Bgra& At(int x, int y) const { return pixels.at(static_cast<std::size_t>(y * Size() + x)); }
};

// Splits an uncompressed 8- or 32-bit icon image whose height counts image and mask.
// Throws std::runtime_error if the data is shorter or longer than that layout.
IconBitmap ReadIconBitmap(const Bytes& data);

}  // namespace resources_test
