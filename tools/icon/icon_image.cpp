/*
 * Encodes one icon image as a device-independent bitmap without a file header: a 40-byte
 * information header, a 256-entry palette for 8-bit images, colour rows from the bottom row up
 * using the design's colour at each pixel, and a 1-bit mask of zeros.
 */
#include "icon_image.h"

#include "../common/byte_writer.h"
#include "icon_design.h"

namespace prismelle::tools {
namespace {

constexpr std::uint32_t kInfoHeaderBytes = 40;
constexpr int kPaletteEntries = 256;
constexpr std::uint8_t kOpaque = 255;

// Rows are padded to whole 32-bit words: 48 pixels at 1 bit is 48 bits, rounded up to 64, so 8
// bytes.
std::size_t RowBytes(int size, int bitsPerPixel) {
  const std::size_t bits = static_cast<std::size_t>(size) * bitsPerPixel;
  return (bits + 31) / 32 * 4;
}

void WriteInfoHeader(ByteWriter& out, IconImageFormat format) {
  out.U32(kInfoHeaderBytes);
  out.U32(static_cast<std::uint32_t>(format.size));
  // The doubled height tells readers that the colour rows are followed by a mask of the same
  // height.
  out.U32(static_cast<std::uint32_t>(2 * format.size));  // colour image and mask stacked
  out.U16(1);                                             // planes
  out.U16(static_cast<std::uint16_t>(format.bitsPerPixel));
  out.Zeros(6 * 4);  // no compression; image size, resolutions and colour counts unset
}

void WritePalette(ByteWriter& out) {
  for (const Rgb& colour : kDesignColours) {
    out.U8(colour.blue);
    out.U8(colour.green);
    out.U8(colour.red);
    out.U8(0);
  }
  // The five design colours fill the first entries; the other 251 entries are zeros, so the
  // palette is always 1024 bytes.
  out.Zeros((kPaletteEntries - kDesignColours.size()) * 4);
}

void WritePixel(ByteWriter& out, int colourIndex, int bitsPerPixel) {
  if (bitsPerPixel == 8) {
    out.U8(static_cast<std::uint8_t>(colourIndex));
    return;
  }
  const Rgb& colour = kDesignColours[colourIndex];
  out.U8(colour.blue);
  out.U8(colour.green);
  out.U8(colour.red);
  out.U8(kOpaque);
}

void WriteColourRows(ByteWriter& out, IconImageFormat format) {
  const std::size_t padding =
      RowBytes(format.size, format.bitsPerPixel) -
      static_cast<std::size_t>(format.size) * format.bitsPerPixel / 8;
  // Bottom-up order: the first row written is the picture's last.
  for (int y = format.size - 1; y >= 0; --y) {
    for (int x = 0; x < format.size; ++x) {
      WritePixel(out, DesignColourIndexAt(x, y, format.size), format.bitsPerPixel);
    }
    out.Zeros(padding);
  }
}

}  // namespace

std::vector<std::uint8_t> EncodeIconImage(IconImageFormat format) {
  ByteWriter out;
  WriteInfoHeader(out, format);
  if (format.bitsPerPixel == 8) WritePalette(out);
  WriteColourRows(out, format);
  out.Zeros(RowBytes(format.size, 1) * format.size);
  return out.Bytes();
}

}  // namespace prismelle::tools
