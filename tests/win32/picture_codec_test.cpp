#include "framework/win32/picture_codec.h"

#include <gtest/gtest.h>
#include "framework/win32/win32_api.h"

#include <filesystem>

#include "framework/win32/png_header.h"
#include "framework/utf8_path.h"
#include "framework/win32/text_encoding.h"
#include "tests/support/temporary_folder.h"
#include "tests/win32/file_bytes.h"

namespace {

using framework::win32::EncodePng;
using framework::win32::PictureLimits;
using framework::win32::PixelImage;
using framework::win32::PixelView;
using framework::win32::PngSizeFromHeader;
using framework::win32::ReadPictureFile;
using win32_tests::ReadBytes;
using test_support::TemporaryFolder;
using win32_tests::WriteBytes;

constexpr PictureLimits kLimits{32767, 4096LL * 4096};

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

std::vector<unsigned char> PngHeaderStating(std::uint32_t width, std::uint32_t height) {
  std::vector<unsigned char> bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  for (std::uint32_t side : {width, height})
    for (int shift : {24, 16, 8, 0}) bytes.push_back(static_cast<unsigned char>(side >> shift));
  return bytes;
}

class PictureCodec : public ::testing::Test {
 protected:
  std::string SavedSample() {
    const std::vector<std::uint8_t> png = EncodePng(ViewOf(Sample()));
    WriteBytes(folder_.Path() / L"\u00E9chantillon.png", {png.begin(), png.end()});
    return folder_.File("\u00E9chantillon.png");
  }
  TemporaryFolder folder_{test_support::kNameBeyondAscii};
};

TEST_F(PictureCodec, APngRoundTripKeepsSizeAndPixels) {
  const auto read = ReadPictureFile(SavedSample(), kLimits);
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

TEST_F(PictureCodec, EncodesAPngFile) {
  const std::vector<std::uint8_t> png = EncodePng(ViewOf(Sample()));
  const auto size = PngSizeFromHeader(png);
  ASSERT_TRUE(size);
  EXPECT_EQ(size->width, 5);
  EXPECT_EQ(size->height, 3);
}

TEST_F(PictureCodec, RefusesPicturesBeyondTheLimits) {
  struct Case {
    const char* label;
    std::uint32_t width, height;
  };
  const Case cases[] = {
      {"too wide", 40000, 1}, {"too tall", 1, 40000}, {"too many pixels", 30000, 30000}, {"empty", 0, 10}};
  for (const Case& c : cases) {
    std::vector<unsigned char> file = PngHeaderStating(c.width, c.height);
    file.resize(4096, 0xAB);
    WriteBytes(folder_.Path() / L"big.png", file);
    EXPECT_FALSE(ReadPictureFile(folder_.File("big.png"), kLimits)) << c.label;
  }
}

TEST_F(PictureCodec, TheLimitsApplyToTheDecodedPictureToo) {
  EXPECT_TRUE(ReadPictureFile(SavedSample(), {5, 15}));
  EXPECT_FALSE(ReadPictureFile(SavedSample(), {4, 15}));
  EXPECT_FALSE(ReadPictureFile(SavedSample(), {5, 14}));
}

TEST_F(PictureCodec, CorruptMissingAndEmptyFilesGiveNothing) {
  const std::vector<unsigned char> png = ReadBytes(framework::PathFromUtf8(SavedSample()));
  std::vector<unsigned char> truncated(png.begin(), png.begin() + static_cast<long>(png.size() / 2));
  WriteBytes(folder_.Path() / L"truncated.png", truncated);
  std::vector<unsigned char> scrambled = png;
  for (std::size_t i = 40; i < scrambled.size(); ++i) scrambled[i] ^= 0x5A;
  WriteBytes(folder_.Path() / L"scrambled.png", scrambled);
  WriteBytes(folder_.Path() / L"empty.png", {});
  for (const char* name : {"truncated.png", "scrambled.png", "empty.png", "missing.png"})
    EXPECT_FALSE(ReadPictureFile(folder_.File(name), kLimits)) << name;
}

// Nothing that is not a regular file is read, and nothing waits: a pipe
// whose writer never writes would hold the read for ever.
TEST_F(PictureCodec, AFolderADeviceAndAPipeGiveNothingAtOnce) {
  std::filesystem::create_directory(folder_.Path() / L"folder.png");
  const wchar_t* pipeName = L"\\\\.\\pipe\\prismelle-picture-codec-test";
  HANDLE pipe = CreateNamedPipeW(pipeName, PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE | PIPE_WAIT, 1, 4096, 4096, 0, nullptr);
  ASSERT_NE(pipe, INVALID_HANDLE_VALUE);
  EXPECT_FALSE(ReadPictureFile(folder_.File("folder.png"), kLimits));
  EXPECT_FALSE(ReadPictureFile("NUL", kLimits));
  EXPECT_FALSE(ReadPictureFile(framework::win32::Narrow(pipeName), kLimits));
  CloseHandle(pipe);
}

TEST(PngHeader, ReadsTheStatedSizeOrNothing) {
  const auto header = PngHeaderStating(600, 400);
  const auto size = PngSizeFromHeader(std::vector<std::uint8_t>(header.begin(), header.end()));
  ASSERT_TRUE(size);
  EXPECT_EQ(size->width, 600);
  EXPECT_EQ(size->height, 400);
  std::vector<std::uint8_t> wrongSignature(header.begin(), header.end());
  wrongSignature[1] = 'X';
  EXPECT_FALSE(PngSizeFromHeader(wrongSignature));
  EXPECT_FALSE(PngSizeFromHeader(std::vector<std::uint8_t>(header.begin(), header.end() - 1)));
}

}  // namespace
