#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <cstring>
#include <span>
#include <vector>

#include "framework/object/exceptions.h"
#include "framework/pictures/picture.h"
#include "framework/pictures/png/png_to_decode.h"
#include "framework/qt/painter_surface.h"
#include "framework/qt/services.h"

namespace framework::qt {
namespace {

// The most memory one pixel takes while Qt decodes a PNG: four channels of
// 16 bits.
constexpr std::int64_t kWidestDecodedPixelBytes = 8;

// Qt's own limit on what a decoder may allocate, in megabytes: enough for
// the picture in the widest form it may be decoded to, so that the core's
// limits alone decide.
int AllocationLimitFor(std::int64_t pixels) {
  constexpr std::int64_t kMegabyte = 1024 * 1024;
  return static_cast<int>((pixels * kWidestDecodedPixelBytes + kMegabyte - 1) / kMegabyte) + 1;
}

// Decodes the PNG from memory, within Qt's allocation limit for its size.
QImage DecodeInMemory(const PngToDecode& png) {
  const std::span<const std::uint8_t> bytes = png.File();
  QByteArray data =
      QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
  QBuffer memory(&data);
  memory.open(QIODevice::ReadOnly);
  QImageReader reader(&memory, "png");
  reader.setAllocationLimit(AllocationLimitFor(png.Width() * png.Height()));
  QImage image = reader.read();
  if (image.width() != png.Width() || image.height() != png.Height()) return {};
  return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Copies the image's rows into the picture's contiguous pixels.
void CopyInto(const QImage& image, Picture& picture) {
  std::uint32_t* pixels = picture.Pixels();
  const std::size_t rowBytes = static_cast<std::size_t>(image.width()) * 4;
  for (int y = 0; y < image.height(); ++y)
    std::memcpy(pixels + static_cast<std::size_t>(y) * image.width(), image.constScanLine(y), rowBytes);
}

}  // namespace

std::vector<std::uint8_t> PictureServices::EncodePNG(const Picture& picture, int quality) {
  QByteArray bytes;
  QBuffer memory(&bytes);
  memory.open(QIODevice::WriteOnly);
  QImageWriter writer(&memory, "png");
  if (quality != Picture::QualityDefault) writer.setQuality(quality);
  if (!writer.write(WrapPixels(picture)))
    throw IOException("the picture could not be encoded as PNG: " + writer.errorString().toStdString());
  return {bytes.begin(), bytes.end()};
}

Ref<Picture> PictureServices::DecodePNG(const PngToDecode& png) {
  const QImage image = DecodeInMemory(png);
  if (image.isNull()) return nullptr;
  auto picture = std::make_shared<Picture>(image.width(), image.height());
  CopyInto(image, *picture);
  return picture;
}

}  // namespace framework::qt
