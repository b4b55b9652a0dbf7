#include "framework/win32/picture_codec.h"

#include <gtest/gtest.h>
#include "framework/win32/win32_api.h"

#include <filesystem>

#include "framework/win32/services.h"
#include "framework/win32/text_encoding.h"
#include "tests/support/temporary_folder.h"

namespace {

using framework::win32::DecodePng;
using framework::win32::EncodePng;
using framework::win32::PixelImage;
using framework::win32::PixelView;
using test_support::TemporaryFolder;

// Opaque colours in every channel, a transparent pixel and a half-covered one.
PixelImage Sample() {
  PixelImage image{5, 3, {}};
  const std::uint32_t row[] = {0xFF000000, 0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0x00000000};
  for (int y = 0; y < image.height; ++y) image.pixels.insert(image.pixels.end(), std::begin(row), std::end(row));
  image.pixels[7] = 0xFF123456;
  image.pixels[14] = 0x80400000;  // half-covered red, premultiplied
  return image;
}

PixelView ViewOf(const PixelImage& image) { return {image.width, image.height, image.pixels}; }

class PictureCodec : public ::testing::Test {
 protected:
  TemporaryFolder folder_{test_support::kNameBeyondAscii};
};

TEST_F(PictureCodec, APngRoundTripKeepsSizeAndPixels) {
  const std::vector<std::uint8_t> png = EncodePng(ViewOf(Sample()));
  const auto read = DecodePng(png, 5, 3);
  ASSERT_TRUE(read);
  const PixelImage expected = Sample();
  ASSERT_EQ(read->width, expected.width);
  ASSERT_EQ(read->height, expected.height);
  for (std::size_t i = 0; i < expected.pixels.size(); ++i) {
    if (i == 14) continue;  // checked with a tolerance below
    EXPECT_EQ(read->pixels[i], expected.pixels[i]) << "pixel " << i;
  }
  EXPECT_EQ(read->pixels[14] >> 24, 0x80u);
  EXPECT_NEAR(static_cast<int>((read->pixels[14] >> 16) & 0xFF), 0x40, 1);
}

// The decoder's picture must be the size the core read from the header.
TEST_F(PictureCodec, APictureOfAnotherSizeThanTheHeaderSaidGivesNothing) {
  const std::vector<std::uint8_t> png = EncodePng(ViewOf(Sample()));
  EXPECT_FALSE(DecodePng(png, 4, 3));
  EXPECT_FALSE(DecodePng(png, 5, 4));
}

TEST_F(PictureCodec, CorruptAndEmptyBytesGiveNothing) {
  const std::vector<std::uint8_t> png = EncodePng(ViewOf(Sample()));
  EXPECT_FALSE(DecodePng(std::span(png).first(png.size() / 2), 5, 3));
  std::vector<std::uint8_t> scrambled = png;
  for (std::size_t i = 40; i < scrambled.size(); ++i) scrambled[i] ^= 0x5A;
  EXPECT_FALSE(DecodePng(scrambled, 5, 3));
  EXPECT_FALSE(DecodePng({}, 5, 3));
}

// Nothing that is not a regular file is opened, and nothing waits: a pipe
// whose writer never writes would hold the read for ever.
TEST_F(PictureCodec, AFolderADeviceAndAPipeAreNotOpened) {
  std::filesystem::create_directory(folder_.Path() / L"folder.png");
  const wchar_t* pipeName = L"\\\\.\\pipe\\prismelle-picture-codec-test";
  HANDLE pipe = CreateNamedPipeW(pipeName, PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE | PIPE_WAIT, 1, 4096, 4096, 0, nullptr);
  ASSERT_NE(pipe, INVALID_HANDLE_VALUE);
  framework::win32::Win32Files files;
  EXPECT_FALSE(files.OpenToRead(folder_.File("folder.png")));
  EXPECT_FALSE(files.OpenToRead("NUL"));
  EXPECT_FALSE(files.OpenToRead(framework::win32::Narrow(pipeName)));
  EXPECT_FALSE(files.OpenToRead(folder_.File("missing.png")));
  CloseHandle(pipe);
}

}  // namespace
