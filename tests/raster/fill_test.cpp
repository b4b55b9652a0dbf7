// Rectangles with fractional edges and parallelograms, against the share of
// each pixel they cover.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <ostream>
#include <string>

#include "framework/raster/raster.h"
#include "tests/raster/test_surface.h"

namespace {

using framework::raster::Rect;
using raster_test::Point;
using raster_test::TestSurface;

// Expected leaves this value on pixels with no coverage, so Compare skips every pixel that both
// surfaces keep at it.
constexpr std::uint32_t kFillBackground = 0xFF183050u;
constexpr int kFillWidth = 40, kFillHeight = 30;

// Pixels the region touches become the background blended by their sampled coverage; all others
// stay at the background.
TestSurface Expected(const std::function<bool(Point)>& inside, std::uint32_t colour) {
  TestSurface expected(kFillWidth, kFillHeight, kFillBackground);
  for (int y = 0; y < kFillHeight; ++y)
    for (int x = 0; x < kFillWidth; ++x)
      if (const double c = raster_test::SampledCoverage(inside, x, y); c > 0)
        expected.Set(x, y, raster_test::ExactBlend(kFillBackground, colour, c));
  return expected;
}

struct RectCase {
  std::string name;
  Rect rect;
};

// gtest prints a failing parameter through this, so a case shows up by its name rather than as raw
// bytes.
void PrintTo(const RectCase& c, std::ostream* out) { *out << c.name; }

class RectangleFill : public ::testing::TestWithParam<RectCase> {};

// Edges lie on sixteenths of a pixel, where the sampled reference is exact.
TEST_P(RectangleFill, CoversEachPixelByTheShareInside) {
  Rect r = GetParam().rect;
  // Width and height may be negative: min and max turn NegativeSize {20.5, 20.5, -7.25, -9.0625}
  // into x from 13.25 to 20.5 and y from 11.4375 to 20.5.
  const double left = std::min(r.x, r.x + r.width), right = std::max(r.x, r.x + r.width);
  const double top = std::min(r.y, r.y + r.height), bottom = std::max(r.y, r.y + r.height);
  // The bounds are half-open, but no sample lies on a sixteenth. With a left edge of 1.25, pixel 1
  // counts samples from 4.5/16 onward: 12 of 16 columns, coverage 0.75.
  const auto inside = [&](Point p) { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; };
  // One opaque colour and one premultiplied translucent colour, whose alpha 0x60 is above each of
  // its channels.
  for (std::uint32_t colour : {0xFFF0C020u, 0x60302010u}) {
    TestSurface drawn(kFillWidth, kFillHeight, kFillBackground);
    framework::raster::FillRectangle(drawn.Surface(), r, colour);
    const raster_test::Difference d = raster_test::Compare(drawn, Expected(inside, colour), kFillBackground);
    // Only one level of rounding is allowed; d.worst names the pixel where the difference was
    // largest.
    EXPECT_LE(d.largest, 1) << d.worst;
    EXPECT_TRUE(drawn.GuardsIntact());
  }
}

INSTANTIATE_TEST_SUITE_P(Rectangles, RectangleFill,
                         ::testing::Values(RectCase{"WholePixels", {2, 3, 5, 4}},
                                           RectCase{"FractionalEdges", {1.25, 2.5, 13.5, 11.75}},
                                           RectCase{"InsideOnePixel", {5.125, 6.25, 0.3125, 0.5}},
                                           RectCase{"NegativeSize", {20.5, 20.5, -7.25, -9.0625}},
                                           RectCase{"OverTheLeftAndTopEdges", {-3.5, -2.25, 10, 8}},
                                           RectCase{"OverTheRightAndBottomEdges", {33.75, 25.5, 20, 20}},
                                           RectCase{"LargerThanTheSurface", {-1e9, -1e9, 2e9, 2e9}}),
                         [](const auto& info) { return info.param.name; });

TEST(RectangleFill, OpaqueFillReplacesWholePixels) {
  TestSurface drawn(10, 10, 0x80102030u);
  // Full coverage at alpha 255 leaves nothing of the translucent background, so the result must
  // equal a fresh opaque black surface bit for bit.
  framework::raster::FillRectangle(drawn.Surface(), {0, 0, 10, 10}, 0xFF000000u);
  EXPECT_TRUE(drawn == TestSurface(10, 10, 0xFF000000u));
}

TEST(RectangleFill, NonsenseDrawsNothing) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  // -inf + inf gives a NaN width, zero width is empty, {50, 50} lies past the 40 × 30 surface, and
  // an -inf height has no finite extent; none of these may change a pixel.
  for (Rect r : {Rect{nan, 0, 5, 5}, Rect{0, 0, nan, 5}, Rect{-inf, 0, inf, 5}, Rect{0, 0, 0, 5},
                 Rect{50, 50, 5, 5}, Rect{2, 2, 5, -inf}}) {
    TestSurface drawn(kFillWidth, kFillHeight, kFillBackground);
    framework::raster::FillRectangle(drawn.Surface(), r, 0xFFFFFFFFu);
    EXPECT_TRUE(drawn == TestSurface(kFillWidth, kFillHeight, kFillBackground)) << r.x << " " << r.width;
  }
}

struct ParallelogramCase {
  std::string name;
  Point centre, half1, half2;
};

void PrintTo(const ParallelogramCase& c, std::ostream* out) { *out << c.name; }

class ParallelogramFill : public ::testing::TestWithParam<ParallelogramCase> {};

TEST_P(ParallelogramFill, CoversEachPixelByTheShareInside) {
  const ParallelogramCase& c = GetParam();
  // p = centre + s * half1 + t * half2 with |s|, |t| <= 1.
  const double det = c.half1.x * c.half2.y - c.half1.y * c.half2.x;
  // Solves p - centre = s * half1 + t * half2 by Cramer's rule. For AxisAligned, det is 31.68 and
  // s = rx / 7.2, so x runs from 13.1 to 27.5.
  const auto inside = [&](Point p) {
    const double rx = p.x - c.centre.x, ry = p.y - c.centre.y;
    return std::abs((rx * c.half2.y - ry * c.half2.x) / det) <= 1 &&
           std::abs((c.half1.x * ry - c.half1.y * rx) / det) <= 1;
  };
  for (std::uint32_t colour : {0xFF20F0A0u, 0xB0500030u}) {
    TestSurface drawn(kFillWidth, kFillHeight, kFillBackground);
    framework::raster::FillParallelogram(drawn.Surface(), c.centre, c.half1, c.half2, colour);
    const raster_test::Difference d = raster_test::Compare(drawn, Expected(inside, colour), kFillBackground);
    // Edges off the sixteenth grid make the sampled reference inexact, so up to 12 levels are
    // allowed on one pixel but under one level on average.
    EXPECT_LE(d.largest, 12) << d.worst;
    EXPECT_LT(d.mean, 1.0);
    EXPECT_TRUE(drawn.GuardsIntact());
  }
}

// TurnedRectangle pairs this with sin 30° = 0.5, making half1 and half2 perpendicular: an 18 × 6
// rectangle turned by 30°.
const double kCos30 = std::cos(std::numbers::pi / 6);

// Sliver has det 14 * -0.3 - 9 * 0.2 = -6, which the abs in inside absorbs; OverTheCorner, centred
// at (1.5, 1.5), spills past the left and top edges.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ParallelogramFill,
    ::testing::Values(ParallelogramCase{"AxisAligned", {20.3, 15.6}, {7.2, 0}, {0, 4.4}},
                      ParallelogramCase{"TurnedRectangle", {20.3, 15.6}, {9 * kCos30, 9 * 0.5}, {-3 * 0.5, 3 * kCos30}},
                      ParallelogramCase{"Skewed", {18.7, 14.2}, {10.5, 2.1}, {3.3, 7.9}},
                      ParallelogramCase{"Sliver", {20.1, 15.2}, {14, 9}, {0.2, -0.3}},
                      ParallelogramCase{"OverTheCorner", {1.5, 1.5}, {6, 3}, {-2, 4}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
