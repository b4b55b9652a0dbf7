// Each of the seven icon images: its stored layout and the picture it shows.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>

#include "colour_family.h"
#include "icon_bitmap.h"
#include "icon_formats.h"
#include "res_reader.h"

namespace resources_test {
namespace {

constexpr std::uint8_t kOpaque = 255;

// Throws if the resource is missing, stored twice, or not laid out as ReadIconBitmap expects.
IconBitmap StoredImage(std::uint16_t id) { return ReadIconBitmap(FindResource(kIconType, id).data); }

// Parses the image on first use and keeps it for the rest of the test; each test gets a fresh
// fixture, so it is parsed at most once per test.
class IconImage : public testing::TestWithParam<IconFormat> {
 protected:
  const IconFormat& format() const { return GetParam(); }
  const IconBitmap& image() {
    if (!image_) image_ = StoredImage(format().id);
    return *image_;
  }

 private:
  std::optional<IconBitmap> image_;
};

TEST_P(IconImage, HeaderDescribesAnUncompressedImageStackedOnItsMask) {
  const BitmapInfoHeader& header = image().header;
  // 40 bytes is the size of the header that ReadHeader reads.
  EXPECT_EQ(header.headerSize, 40u);
  EXPECT_EQ(header.width, format().size);
  EXPECT_EQ(header.height, 2 * format().size);
  EXPECT_EQ(header.planes, 1);
  EXPECT_EQ(header.bitsPerPixel, format().bitsPerPixel);
  // Compression 0 means uncompressed, and in that case imageSize may be left at 0.
  EXPECT_EQ(header.compression, 0u);
  EXPECT_EQ(header.imageSize, 0u);
  EXPECT_EQ(header.xPixelsPerMeter, 0);
  EXPECT_EQ(header.yPixelsPerMeter, 0);
  EXPECT_EQ(header.coloursUsed, 0u);
  EXPECT_EQ(header.coloursImportant, 0u);
}

TEST_P(IconImage, MaskIsAllZeroSoEveryPixelIsOpaque) {
  // A zero mask bit leaves the pixel opaque, so every mask byte must be zero.
  EXPECT_EQ(image().mask, Bytes(image().mask.size(), 0));
}

// An empty subclass, so that its tests run only for the 32-bit formats it is instantiated with.
class TrueColourIconImage : public IconImage {};

TEST_P(TrueColourIconImage, AlphaOfEveryPixelIsOpaque) {
  for (const Bgra& pixel : image().pixels) ASSERT_EQ(pixel[3], kOpaque);
}

// An empty subclass, so that its tests run only for the 8-bit formats.
class PaletteIconImage : public IconImage {};

TEST_P(PaletteIconImage, PaletteHoldsTheColoursInUseAndZerosElsewhere) {
  const std::set<std::uint8_t> used(image().indices.begin(), image().indices.end());
  for (int index = 0; index < 256; ++index) {
    const Bgra& entry = image().palette[index];
    // The fourth byte of a palette entry is reserved and must be zero.
    EXPECT_EQ(entry[3], 0) << "reserved byte of entry " << index;
    // Only the colours some pixel uses may be non-zero.
    if (!used.count(static_cast<std::uint8_t>(index))) {
      EXPECT_EQ(entry, (Bgra{0, 0, 0, 0})) << "unused entry " << index;
    }
  }
}

TEST_P(IconImage, IsMirrorSymmetricAboutBothMiddleLines) {
  const int last = format().size - 1;
  for (int y = 0; y <= last; ++y) {
    for (int x = 0; x <= last; ++x) {
      // ASSERT stops at the first mismatch instead of reporting every mirrored pair.
      ASSERT_EQ(image().At(x, y), image().At(last - x, y)) << "left-right at " << x << "," << y;
      ASSERT_EQ(image().At(x, y), image().At(x, last - y)) << "top-bottom at " << x << "," << y;
    }
  }
}

TEST_P(IconImage, ShowsRedOrangeBlueAndGreenTilesOnOneBackground) {
  std::map<ColourFamily, std::set<Bgra>> coloursByFamily;
  for (const Bgra& pixel : image().pixels) {
    // The fourth byte is zeroed, so a 32-bit pixel with alpha 255 and an 8-bit pixel whose
    // reserved byte is 0 count as the same colour.
    coloursByFamily[FamilyOf(pixel)].insert({pixel[0], pixel[1], pixel[2], 0});
  }
  EXPECT_EQ(coloursByFamily.count(ColourFamily::kOther), 0u);
  for (ColourFamily family : {ColourFamily::kBackground, ColourFamily::kRed, ColourFamily::kOrange,
                              ColourFamily::kBlue, ColourFamily::kGreen}) {
    // Each family must appear with exactly one distinct colour.
    EXPECT_EQ(coloursByFamily[family].size(), 1u) << "family " << static_cast<int>(family);
  }
}

// The smallest image shows one pixel per tile; every larger image must show the same
// colour at the middle of the area that pixel stands for.
TEST_P(IconImage, ShowsTheSameDesignAsTheSmallestImage) {
  // The smallest image is the last format, 16 pixels.
  const IconBitmap smallest = StoredImage(kIconFormats[std::size(kIconFormats) - 1].id);
  // For 256 pixels the scale is 16, so tile (x, y) is sampled at (x * 16 + 8, y * 16 + 8); for 48
  // pixels it is 3, sampled at x * 3 + 1.
  const int scale = format().size / smallest.Size();
  // Fails when the size is not a whole multiple of the smallest size.
  ASSERT_EQ(scale * smallest.Size(), format().size);
  for (int y = 0; y < smallest.Size(); ++y) {
    for (int x = 0; x < smallest.Size(); ++x) {
      const Bgra& expected = smallest.At(x, y);
      const Bgra& actual = image().At(x * scale + scale / 2, y * scale + scale / 2);
      // Only blue, green and red are compared, since the fourth byte means different things in
      // 8-bit and 32-bit images.
      ASSERT_EQ((std::array{actual[0], actual[1], actual[2]}),
                (std::array{expected[0], expected[1], expected[2]}))
          << "tile " << x << "," << y;
    }
  }
}

TEST(IconImages, EightBitAndThirtyTwoBitImagesOfOneSizeShowTheSamePixels) {
  // Each 8-bit image paired with the 32-bit image of the same size: 48, 32 and 16 pixels.
  const std::pair<std::uint16_t, std::uint16_t> pairsOfIds[] = {{1, 5}, {2, 6}, {3, 7}};
  for (const auto& [paletteId, trueColourId] : pairsOfIds) {
    const IconBitmap palette = StoredImage(paletteId);
    const IconBitmap trueColour = StoredImage(trueColourId);
    ASSERT_EQ(palette.Size(), trueColour.Size());
    for (std::size_t i = 0; i < palette.pixels.size(); ++i) {
      const Bgra& a = palette.pixels[i];
      const Bgra& b = trueColour.pixels[i];
      ASSERT_EQ((std::array{a[0], a[1], a[2]}), (std::array{b[0], b[1], b[2]}))
          << "icons " << paletteId << " and " << trueColourId << ", pixel " << i;
    }
  }
}

// Gives names such as "Icon4_256px_32bit", which stay readable in test output and filters.
std::string FormatName(const testing::TestParamInfo<IconFormat>& info) {
  return "Icon" + std::to_string(info.param.id) + "_" + std::to_string(info.param.size) + "px_" +
         std::to_string(info.param.bitsPerPixel) + "bit";
}

// The shared tests run for all seven formats, the palette tests for the three 8-bit ones and the
// alpha test for the four 32-bit ones.
INSTANTIATE_TEST_SUITE_P(ApplicationIcon, IconImage, testing::ValuesIn(kIconFormats), FormatName);
INSTANTIATE_TEST_SUITE_P(ApplicationIcon, PaletteIconImage,
                         testing::ValuesIn(IconFormatsWithBits(8)), FormatName);
INSTANTIATE_TEST_SUITE_P(ApplicationIcon, TrueColourIconImage,
                         testing::ValuesIn(IconFormatsWithBits(32)), FormatName);

}  // namespace
}  // namespace resources_test
