/*
 * Splits one stored icon image into header, palette, pixels and mask by reading it front to back
 * through a single ByteReader, so each helper picks up where the one before stopped.
 * ReadIconBitmap reads the header and checks the shape, then reads the 256-entry palette for 8-bit
 * images, then the rows, and last the mask. Rows are stored bottom-up, so each is written to its
 * top-first place in the pixel array. A layout that runs short, or leaves bytes after the mask,
 * throws through the reader or the final check.
 */
#include "icon_bitmap.h"

namespace resources_test {
namespace {

constexpr int kPaletteEntries = 256;

// Reads the fields in their stored order; headerSize is only recorded here, not checked, so a
// longer header would be read as pixel data.
BitmapInfoHeader ReadHeader(ByteReader& in) {
  BitmapInfoHeader header{};
  header.headerSize = in.U32();
  header.width = in.I32();
  header.height = in.I32();
  header.planes = in.U16();
  header.bitsPerPixel = in.U16();
  header.compression = in.U32();
  header.imageSize = in.U32();
  header.xPixelsPerMeter = in.I32();
  header.yPixelsPerMeter = in.I32();
  header.coloursUsed = in.U32();
  header.coloursImportant = in.U32();
  return header;
}

Bgra ReadBgra(ByteReader& in) { return {in.U8(), in.U8(), in.U8(), in.U8()}; }

// Rows are padded to whole 32-bit words: a 48-pixel mask row at 1 bit is (48 + 31) / 32 * 4 = 8
// bytes, and a 16-pixel row at 8 bits is (128 + 31) / 32 * 4 = 16 bytes.
std::size_t RowBytes(int width, int bitsPerPixel) {
  return (static_cast<std::size_t>(width) * bitsPerPixel + 31) / 32 * 4;
}

void ReadRow(ByteReader& in, IconBitmap& bitmap, std::size_t rowStart) {
  const int size = bitmap.Size();
  // The end of the row is fixed before the pixels are read, so that whatever they leave of it can
  // be skipped afterwards.
  const std::size_t rowEnd = in.Offset() + RowBytes(size, bitmap.header.bitsPerPixel);
  for (int x = 0; x < size; ++x) {
    if (bitmap.header.bitsPerPixel == 8) {
      const std::uint8_t index = in.U8();
      bitmap.indices[rowStart + x] = index;
      bitmap.pixels[rowStart + x] = bitmap.palette[index];
    } else {
      bitmap.pixels[rowStart + x] = ReadBgra(in);
    }
  }
  // Skips the row's padding bytes without checking them; Take throws if the padding runs past the
  // data.
  in.Take(rowEnd - in.Offset());
}

}  // namespace

IconBitmap ReadIconBitmap(const Bytes& data) {
  ByteReader in(data);
  IconBitmap bitmap{};
  bitmap.header = ReadHeader(in);
  const int size = bitmap.header.width;
  const int bits = bitmap.header.bitsPerPixel;
  // The height counts the image and the mask stacked on top of each other, so it must be exactly
  // twice the width.
  if (size <= 0 || bitmap.header.height != 2 * size || (bits != 8 && bits != 32)) {
    throw std::runtime_error("not a square 8- or 32-bit icon image");
  }
  if (bits == 8) {
    for (int i = 0; i < kPaletteEntries; ++i) bitmap.palette.push_back(ReadBgra(in));
    bitmap.indices.resize(static_cast<std::size_t>(size) * size);
  }
  bitmap.pixels.resize(static_cast<std::size_t>(size) * size);
  // The first stored row is the bottom one, so it fills y = size - 1.
  for (int y = size - 1; y >= 0; --y) ReadRow(in, bitmap, static_cast<std::size_t>(y) * size);
  // The mask is 1 bit per pixel with padded rows: 4 bytes times 16 rows, or 64 bytes, for a
  // 16-pixel image.
  bitmap.mask = in.Take(RowBytes(size, 1) * size);
  if (!in.AtEnd()) throw std::runtime_error("bytes after the mask");
  return bitmap;
}

}  // namespace resources_test
