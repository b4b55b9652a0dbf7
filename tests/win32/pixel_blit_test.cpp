/*
 * Checks CopyPixels and BlendPixels drawing into a DibSurface's device context. The fixture sizes
 * the surface to 5 x 4 and fills it with a marker colour, each test blits from a pixel vector, and
 * At reads a pixel back after flushing GDI. Copies must land at the same coordinates, top row
 * first, clipped to the picture; blends mix premultiplied colours over what was there.
 */
#include "framework/win32/pixel_blit.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/win32/dib_surface.h"

namespace {

using framework::win32::BlendPixels;
using framework::win32::CopyPixels;
using framework::win32::DibSurface;

constexpr int kWidth = 5, kHeight = 4;
// Alpha zero and a blue of 0xEF that no source pixel has (they all use 7), so any pixel a blit
// touched differs from it.
constexpr std::uint32_t kUntouched = 0x00ABCDEF;

std::vector<std::uint32_t> DistinctPixels() {
  std::vector<std::uint32_t> pixels;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) pixels.push_back(0xFF000000u | static_cast<std::uint32_t>(y << 16 | x << 8 | 7));
  return pixels;
}

class PixelBlit : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(target_.Resize(kWidth, kHeight));
    for (auto& pixel : target_.Pixels()) pixel = kUntouched;
  }
  std::uint32_t At(int x, int y) {
    // GDI may batch drawing calls; flushing makes the DIB's memory hold the result before it is
    // read.
    GdiFlush();
    return target_.Pixels()[static_cast<std::size_t>(y) * kWidth + x];
  }
  DibSurface target_;
};

// Rows count from the top in the picture and on the screen alike: a part
// copied from the middle lands at the same place, the right way up.
TEST_F(PixelBlit, CopiesTheAreaInPlaceAndNothingElse) {
  const auto source = DistinctPixels();
  CopyPixels(target_.Dc(), source, kWidth, kHeight, {1, 1, 4, 3});
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const bool inside = x >= 1 && x < 4 && y >= 1 && y < 3;
      // Alpha is masked off on both sides since only colour is compared; for example (2,1) must
      // hold 0x010207.
      EXPECT_EQ(At(x, y) & 0x00FFFFFF, inside ? source[y * kWidth + x] & 0x00FFFFFF : kUntouched)
          << x << "," << y;
    }
}

TEST_F(PixelBlit, AnAreaBeyondThePictureIsCutOff) {
  const auto source = DistinctPixels();
  // The rectangle starts left of the picture and runs far past it. Clipped, it covers columns 0 to
  // 4 of rows 2 and 3, so row 1 stays untouched.
  CopyPixels(target_.Dc(), source, kWidth, kHeight, {-3, 2, 100, 100});
  EXPECT_EQ(At(0, 1), kUntouched);
  EXPECT_EQ(At(0, 2) & 0x00FFFFFF, source[2 * kWidth] & 0x00FFFFFF);
  EXPECT_EQ(At(4, 3) & 0x00FFFFFF, source[3 * kWidth + 4] & 0x00FFFFFF);
}

TEST_F(PixelBlit, BlendsByCoverage) {
  const std::vector<std::uint32_t> source{0xFFFF0000, 0x00000000, 0x80008000, 0xFF0000FF};  // premultiplied
  for (auto& pixel : target_.Pixels()) pixel = 0xFF202020;
  // The 2 x 2 source is placed at (1,1), covering (1,1), (2,1), (1,2) and (2,2).
  BlendPixels(target_.Dc(), source, 2, 2, 1, 1);
  EXPECT_EQ(At(1, 1) & 0x00FFFFFF, 0xFF0000u);
  EXPECT_EQ(At(2, 1) & 0x00FFFFFF, 0x202020u) << "a transparent pixel leaves what was there";
  const std::uint32_t half = At(1, 2);
  // Half-covered green over 0x20: red becomes 0x20 * (1 - 0x80/255), about 0x10, and green becomes
  // 0x80 + 0x10; the tolerance of 1 allows for rounding.
  EXPECT_NEAR(static_cast<int>(half >> 16 & 0xFF), 0x10, 1);
  EXPECT_NEAR(static_cast<int>(half >> 8 & 0xFF), 0x80 + 0x10, 1);
  // (0,0) lies outside the placed source and keeps the fill.
  EXPECT_EQ(At(0, 0) & 0x00FFFFFF, 0x202020u);
}

}  // namespace
