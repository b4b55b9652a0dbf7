/*
 * Limits the work of decoding a picture: it caps the file bytes read, rebuilds a PNG whose image
 * data runs past its last row, and records the size handed on for tests.
 */
#include "framework/picture_decoding.h"

#include "framework/png_image_data.h"

namespace framework {
namespace {

std::uint64_t& LastDecodedBytes() {
  static std::uint64_t bytes = 0;
  return bytes;
}

}  // namespace

std::uint64_t LongestPictureFile(std::int64_t maximumPixels) {
  constexpr std::uint64_t kWidestRawPixelBytes = 8, kRoomAround = 16 << 20;
  // For 4096 × 4096 pixels this gives 2 × 16777216 × 8 + 16777216 = 285212672 bytes.
  return 2 * static_cast<std::uint64_t>(maximumPixels) * kWidestRawPixelBytes + kRoomAround;
}

std::vector<std::uint8_t> PictureBytesToDecode(std::vector<std::uint8_t> file, std::int64_t maximumSide,
                                               std::int64_t maximumPixels) {
  if (auto rebuilt = PngEndingAtLastRow(file, maximumSide, maximumPixels)) file = std::move(*rebuilt);
  LastDecodedBytes() = file.size();
  return file;
}

std::uint64_t LastPictureBytesDecoded() { return LastDecodedBytes(); }

}  // namespace framework
