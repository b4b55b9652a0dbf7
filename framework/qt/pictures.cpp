#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <cstring>
#include <optional>
#include <vector>

#include "framework/exceptions.h"
#include "framework/picture.h"
#include "framework/picture_decoding.h"
#include "framework/qt/painter_surface.h"
#include "framework/qt/regular_file.h"
#include "framework/qt/services.h"

namespace framework::qt {
namespace {

// The most memory one pixel takes while Qt decodes it: four channels of 32-bit
// floating point (QImage::Format_RGBA32FPx4); 16 bits per channel take 8.
constexpr std::int64_t kWidestDecodedPixelBytes = 16;

// Qt's own limit on what a decoder may allocate, in megabytes: enough for
// the largest picture the bound lets through in the widest form it may be
// decoded to, so that the bound alone decides.
int AllocationLimitFor(std::int64_t maximumPixels) {
  constexpr std::int64_t kMegabyte = 1024 * 1024;
  return static_cast<int>((maximumPixels * kWidestDecodedPixelBytes + kMegabyte - 1) / kMegabyte);
}

bool FitsTheLimits(const QSize& size, std::int64_t maximumSide, std::int64_t maximumPixels) {
  return size.isValid() && size.width() <= maximumSide && size.height() <= maximumSide &&
         static_cast<std::int64_t>(size.width()) * size.height() <= maximumPixels;
}

// The whole file, unless it is longer than any picture within the limits.
std::optional<std::vector<std::uint8_t>> ReadWhole(const QString& path, std::int64_t maximumPixels) {
  QFile file;
  if (!OpenRegularFile(file, path) || static_cast<std::uint64_t>(file.size()) > LongestPictureFile(maximumPixels))
    return std::nullopt;
  const QByteArray bytes = file.readAll();
  return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

// Reads the file's header for its size first and decodes only what fits.
QImage ReadBounded(const QString& path, std::int64_t maximumSide, std::int64_t maximumPixels) {
  auto file = ReadWhole(path, maximumPixels);
  if (!file) return {};
  const std::vector<std::uint8_t> bytes = PictureBytesToDecode(std::move(*file), maximumSide, maximumPixels);
  QByteArray data =
      QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
  QBuffer memory(&data);
  memory.open(QIODevice::ReadOnly);
  QImageReader reader(&memory);
  reader.setAllocationLimit(AllocationLimitFor(maximumPixels));
  if (!FitsTheLimits(reader.size(), maximumSide, maximumPixels)) return {};
  QImage image = reader.read();
  if (image.isNull() || !FitsTheLimits(image.size(), maximumSide, maximumPixels)) return {};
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

Ref<Picture> PictureServices::Decode(const std::string& path, std::int64_t maximumSide, std::int64_t maximumPixels) {
  const QImage image = ReadBounded(QString::fromStdString(path), maximumSide, maximumPixels);
  if (image.isNull()) return nullptr;
  auto picture = std::make_shared<Picture>(image.width(), image.height());
  CopyInto(image, *picture);
  return picture;
}

}  // namespace framework::qt
