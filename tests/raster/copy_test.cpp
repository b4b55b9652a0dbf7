// Pictures drawn into pictures: whole at an offset, and stretched with
// smoothing; source-over, clipped, and safe for a picture drawn into itself.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "framework/raster/raster.h"
#include "tests/raster/test_surface.h"

namespace {

using framework::raster::Rect;
using raster_test::TestSurface;

// Pixels are 0xAARRGGBB with premultiplied colour: kHalfGreen is full green at half opacity.
constexpr std::uint32_t kBlue = 0xFF0000FFu, kRed = 0xFFFF0000u, kHalfGreen = 0x80008000u;

// A 4 x 3 source: opaque red, a half-transparent green column and one fully
// transparent pixel.
TestSurface Source() {
  TestSurface source(4, 3, kRed);
  for (int y = 0; y < 3; ++y) source.Set(2, y, kHalfGreen);
  source.Set(3, 0, 0);
  return source;
}

// One 8-bit channel of a pixel: shift 0 is blue, shift 8 is green.
int Level(std::uint32_t pixel, int shift) { return static_cast<int>((pixel >> shift) & 0xFF); }

TEST(WholePictureCopy, ComposesEachPixelSourceOver) {
  TestSurface target(10, 8, kBlue);
  // The source's top-left lands at (3, 2), so target (5, 3) is source (2, 1) in the green column.
  framework::raster::DrawPicture(target.Surface(), Source().Const(), {3, 2});
  EXPECT_EQ(target.At(3, 2), kRed);
  // Source-over on premultiplied values: green 0x80 + 0 = 0x80, and blue 0xFF·(1 − 0x80/0xFF) ≈
  // 0x7F.
  EXPECT_EQ(target.At(5, 3), 0xFF00807Fu) << "half green over blue";
  // Target (6, 2) is source (3, 0), the transparent pixel.
  EXPECT_EQ(target.At(6, 2), kBlue) << "a transparent pixel leaves the target";
  // (2, 2) lies just left of the picture and (3, 5) just below it, since source rows 0–2 land on
  // rows 2–4.
  EXPECT_EQ(target.At(2, 2), kBlue);
  EXPECT_EQ(target.At(3, 5), kBlue);
}

TEST(WholePictureCopy, IsClippedOnEverySide) {
  // Offsets partly or wholly off each side, including a huge negative one. Each must leave the
  // target's guards intact.
  for (auto [x, y] : {std::pair{-2.0, -1.0}, {8.0, 6.0}, {-4.0, 0.0}, {100.0, 0.0}, {-1e12, 3.0}}) {
    TestSurface target(10, 8, kBlue);
    framework::raster::DrawPicture(target.Surface(), Source().Const(), {x, y});
    EXPECT_TRUE(target.GuardsIntact()) << x << "," << y;
    // At offset (−2, −1), target (0, 0) is source (2, 1) and target (1, 0) is source (3, 1).
    if (x == -2 && y == -1) {
      EXPECT_EQ(target.At(0, 0), 0xFF00807Fu) << "source pixel 2,1";
      EXPECT_EQ(target.At(1, 0), kRed) << "source pixel 3,1";
    }
  }
}

TEST(WholePictureCopy, IntoItselfReadsThePixelsAsTheyWere) {
  TestSurface picture(6, 6, kBlue);
  // Distinct greens down the diagonal, so a read of an already shifted pixel would show.
  for (int i = 0; i < 6; ++i) picture.Set(i, i, 0xFF000000u | static_cast<std::uint32_t>(i * 40) << 8);
  TestSurface expected = picture;
  const TestSurface before = picture;
  // expected is drawn from an untouched copy, so drawing the picture into itself must match a copy
  // that read every pixel before writing any.
  framework::raster::DrawPicture(expected.Surface(), before.Const(), {1, 1});
  framework::raster::DrawPicture(picture.Surface(), picture.Const(), {1, 1});
  EXPECT_TRUE(picture == expected);
}

TEST(SmoothedCopy, HalfPixelOffsetSharesEachColumnBetweenTwo) {
  TestSurface line(1, 4, 0xFFFFFFFFu);
  TestSurface target(6, 6, 0xFF000000u);
  // The white column spans x 2.5–3.5 and covers half of columns 2 and 3, so each gets about 128
  // over black. Columns 1 and 4 stay untouched.
  framework::raster::DrawPicture(target.Surface(), line.Const(), {2.5, 1});
  EXPECT_NEAR(Level(target.At(2, 2), 0), 128, 1);
  EXPECT_NEAR(Level(target.At(3, 2), 0), 128, 1);
  EXPECT_EQ(target.At(1, 2), 0xFF000000u);
  EXPECT_EQ(target.At(4, 2), 0xFF000000u);
}

TEST(SmoothedCopy, StretchingInterpolatesBetweenSourcePixels) {
  TestSurface source(2, 1, 0xFF000000u);
  source.Set(1, 0, 0xFFFFFFFFu);
  TestSurface target(8, 2, 0xFF0000FFu);
  framework::raster::DrawPicture(target.Surface(), source.Const(), Rect{0, 0, 2, 1}, Rect{0, 0, 8, 2});
  // Target centres 0.5 .. 7.5 sample the source at 0.125 .. 1.875: flat at
  // each end over the outer quarter, a ramp in between.
  EXPECT_EQ(Level(target.At(0, 0), 8), 0);
  EXPECT_EQ(Level(target.At(1, 1), 8), 0);
  // Column 2's centre 2.5 samples source x 0.625. That is 0.125 of the way from the black centre
  // 0.5 to the white centre 1.5, so 0.125·255 ≈ 32.
  EXPECT_NEAR(Level(target.At(2, 0), 8), 32, 1);
  // Column 4's centre 4.5 samples source x 1.125, which is 0.625 of the way, so 0.625·255 ≈ 159.
  EXPECT_NEAR(Level(target.At(4, 0), 8), 159, 1);
  EXPECT_EQ(Level(target.At(7, 1), 8), 255);
  // Across the ramp the level never falls from one column to the next.
  for (int x = 1; x < 8; ++x) EXPECT_GE(Level(target.At(x, 0), 8), Level(target.At(x - 1, 0), 8));
}

TEST(SmoothedCopy, NegativeWidthMirrors) {
  TestSurface source = Source();
  TestSurface straight(4, 3, kBlue), mirrored(4, 3, kBlue);
  framework::raster::DrawPicture(straight.Surface(), source.Const(), Rect{0, 0, 4, 3}, Rect{0, 0, 4, 3});
  // Negative width anchored at x 4 flips the picture, so target x gets source 3 − x.
  framework::raster::DrawPicture(mirrored.Surface(), source.Const(), Rect{0, 0, 4, 3}, Rect{4, 0, -4, 3});
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(mirrored.At(x, y), straight.At(3 - x, y)) << x << "," << y;
}

TEST(SmoothedCopy, FractionalEdgesAreCoveredByTheirShare) {
  TestSurface source(3, 3, 0xFFFFFFFFu);
  TestSurface target(10, 10, 0xFF000000u);
  // The target spans x 2.25–7.75, so columns 2 and 7 are three-quarters covered: 0.75·255 ≈ 191
  // over black. Column 4 is fully covered and column 8 not at all. Rows 2–5 are covered, so row 3
  // lies inside.
  framework::raster::DrawPicture(target.Surface(), source.Const(), Rect{0, 0, 3, 3}, Rect{2.25, 2, 5.5, 4});
  EXPECT_NEAR(Level(target.At(2, 3), 0), 191, 1);
  EXPECT_EQ(target.At(4, 3), 0xFFFFFFFFu);
  EXPECT_NEAR(Level(target.At(7, 3), 0), 191, 1);
  EXPECT_EQ(target.At(8, 3), 0xFF000000u);
}

// Turned by a quarter, each target pixel centre falls on a source pixel
// centre: the pixels are moved, not mixed.
TEST(TransformedCopy, QuarterTurnMovesEachPixel) {
  const TestSurface source = Source();
  TestSurface target(10, 10, kBlue);
  // (u, v) goes to (8 - v, 1 + u).
  framework::raster::DrawPicture(target.Surface(), source.Const(), Rect{0, 0, 4, 3}, Rect{0, 0, 4, 3},
                                 {0, 1, -1, 0, 8, 1});
  // Source pixel (u, v) has centre (u+0.5, v+0.5), which maps to (7.5 − v, 1.5 + u), the centre of
  // target pixel (7 − v, 1 + u).
  for (int v = 0; v < 3; ++v)
    for (int u = 0; u < 4; ++u) {
      // The transparent pixel leaves blue, half green composes as in the whole copy, and the rest
      // is red.
      const std::uint32_t expected = source.At(u, v) == 0 ? kBlue : source.At(u, v) == kHalfGreen ? 0xFF00807Fu : kRed;
      EXPECT_EQ(target.At(7 - v, 1 + u), expected) << u << "," << v;
    }
  // Mapped columns run only from 5 to 7 (v = 2..0) and rows from 1 to 4, so (8, 1) and (4, 1) lie
  // just outside.
  EXPECT_EQ(target.At(8, 1), kBlue);
  EXPECT_EQ(target.At(4, 1), kBlue);
  EXPECT_TRUE(target.GuardsIntact());
}

TEST(SmoothedCopy, NonsenseDrawsNothing) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  const TestSurface source = Source();
  // A NaN or infinite coordinate, a zero width in either rectangle, or a source rectangle entirely
  // outside the 4 × 3 picture must each leave the target unchanged.
  for (auto [from, to] : {std::pair{Rect{0, 0, 4, 3}, Rect{nan, 0, 4, 3}}, {Rect{0, 0, 4, 3}, Rect{0, 0, 0, 3}},
                          {Rect{0, 0, 0, 3}, Rect{0, 0, 4, 3}}, {Rect{0, 0, inf, 3}, Rect{0, 0, 4, 3}},
                          {Rect{0, 0, 4, 3}, Rect{-inf, 0, inf, 3}}, {Rect{10, 10, 4, 3}, Rect{0, 0, 4, 3}}}) {
    TestSurface target(8, 8, kBlue);
    framework::raster::DrawPicture(target.Surface(), source.Const(), from, to);
    EXPECT_TRUE(target == TestSurface(8, 8, kBlue));
  }
  TestSurface target(8, 8, kBlue);
  // A NaN offset in a whole-picture copy must likewise draw nothing.
  framework::raster::DrawPicture(target.Surface(), source.Const(), {nan, 2});
  EXPECT_TRUE(target == TestSurface(8, 8, kBlue));
}

}  // namespace
