// A PNG whose image data runs on past its last row is rebuilt to end there,
// for every colour type, depth and interlacing: the rebuilt file decodes to
// the very picture that the same file without the run-on gives.

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "framework/backend/toolkit.h"
#include "framework/picture.h"
#include "framework/png_image_data.h"
#include "tests/support/files.h"
#include "tests/support/deep_png.h"

namespace {

struct Format {
  const char* name;
  std::uint8_t colourType, depth, interlace;
  std::size_t rowBytes;  // of the 13 × 7 picture, with the filter bytes
};

using test_support::PutBigEndian;
using test_support::PutChunk;

// A 13 × 7 PNG of the format whose image data is the rows and then `runOn`
// bytes more. Every byte of the rows is 0 to 4: a filter every decoder
// knows, and a pixel value any palette of 16 colours has.
std::vector<std::uint8_t> Png(const Format& format, std::size_t runOn) {
  std::mt19937 random(format.colourType * 100 + format.depth * 10 + format.interlace);
  std::vector<std::uint8_t> data(format.rowBytes + runOn, 0);
  for (std::size_t i = 0; i < format.rowBytes; ++i) data[i] = static_cast<std::uint8_t>(random() % 5);
  uLongf length = compressBound(data.size());
  std::vector<std::uint8_t> stream(length);
  EXPECT_EQ(compress2(stream.data(), &length, data.data(), data.size(), 9), Z_OK);
  stream.resize(length);

  std::vector<std::uint8_t> file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> header;
  PutBigEndian(header, 13);
  PutBigEndian(header, 7);
  header.insert(header.end(), {format.depth, format.colourType, 0, 0, format.interlace});
  PutChunk(file, "IHDR", header);
  if (format.colourType == 3) {
    std::vector<std::uint8_t> palette;
    for (int i = 0; i < 16 * 3; ++i) palette.push_back(static_cast<std::uint8_t>(i * 5));
    PutChunk(file, "PLTE", palette);
  }
  // The image data in two chunks, as encoders often split it.
  const std::size_t half = stream.size() / 2;
  PutChunk(file, "IDAT", {stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(half)});
  PutChunk(file, "IDAT", {stream.begin() + static_cast<std::ptrdiff_t>(half), stream.end()});
  PutChunk(file, "IEND", {});
  return file;
}

std::vector<std::uint32_t> Decoded(const std::vector<std::uint8_t>& file) {
  const test_support::TemporaryFolder folder;
  const std::string path = folder.File("picture.png");
  test_support::WriteBytes(path, std::string(file.begin(), file.end()));
  const auto picture = framework::backend::PictureServices().Decode(path, 100, 10000);
  if (!picture) return {};
  return {picture->Pixels(), picture->Pixels() + picture->Width() * picture->Height()};
}

class PngEndingAtLastRow : public ::testing::TestWithParam<Format> {};

TEST_P(PngEndingAtLastRow, RebuildsOnlyARunOnAndKeepsThePicture) {
  const auto exact = Png(GetParam(), 0), runOn = Png(GetParam(), 5000);
  EXPECT_FALSE(framework::PngEndingAtLastRow(exact, 100, 10000));
  const auto rebuilt = framework::PngEndingAtLastRow(runOn, 100, 10000);
  ASSERT_TRUE(rebuilt);
  const auto expected = Decoded(exact);
  ASSERT_EQ(expected.size(), 13u * 7u);
  EXPECT_TRUE(Decoded(*rebuilt) == expected);
  EXPECT_TRUE(Decoded(runOn) == expected);
}

// Rows of 13 pixels: 1 + the bytes of 13 pixels; the seven passes of an
// interlaced 13 × 7 picture are 2×1, 2×1, 4×1, 3×2, 7×2, 6×4 and 13×3 pixels.
INSTANTIATE_TEST_SUITE_P(
    Formats, PngEndingAtLastRow,
    ::testing::Values(Format{"Grey1", 0, 1, 0, 7 * (1 + 2)}, Format{"Grey16", 0, 16, 0, 7 * (1 + 26)},
                      Format{"Rgb8", 2, 8, 0, 7 * (1 + 39)}, Format{"Palette4", 3, 4, 0, 7 * (1 + 7)},
                      Format{"GreyAlpha8", 4, 8, 0, 7 * (1 + 26)}, Format{"Rgba16", 6, 16, 0, 7 * (1 + 104)},
                      Format{"Rgb8Interlaced", 2, 8, 1,
                             (1 + 6) + (1 + 6) + (1 + 12) + 2 * (1 + 9) + 2 * (1 + 21) + 4 * (1 + 18) + 3 * (1 + 39)},
                      Format{"Palette4Interlaced", 3, 4, 1,
                             (1 + 1) + (1 + 1) + (1 + 2) + 2 * (1 + 2) + 2 * (1 + 4) + 4 * (1 + 3) + 3 * (1 + 7)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PngEndingAtLastRowLeaves, PicturesBeyondTheLimitsAndFilesThatAreNotPng) {
  const Format rgb{"Rgb8", 2, 8, 0, 7 * (1 + 39)};
  EXPECT_FALSE(framework::PngEndingAtLastRow(Png(rgb, 5000), 12, 10000));
  EXPECT_FALSE(framework::PngEndingAtLastRow(Png(rgb, 5000), 100, 90));
  const std::vector<std::uint8_t> text{'n', 'o', 't', ' ', 'a', ' ', 'P', 'N', 'G'};
  EXPECT_FALSE(framework::PngEndingAtLastRow(text, 100, 10000));
}

}  // namespace
