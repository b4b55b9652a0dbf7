// Strokes against the pen rectangle sampled 16 x 16 times per pixel: every
// direction, sub-pixel end points, lengths from nothing to far beyond the
// surface, across each edge and corner; and the inputs that must not hurt.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "framework/raster/raster.h"
#include "tests/raster/test_surface.h"

namespace {

using framework::raster::Segment;
using raster_test::TestSurface;

constexpr int kWidth = 64, kHeight = 48;
// Measure also passes this to Compare, so pixels left at it in both surfaces are not counted.
constexpr std::uint32_t kBackground = 0xFF203040u;
constexpr std::uint32_t kOpaque = 0xFFE0B010u;
constexpr std::uint32_t kTranslucent = 0x80402000u;  // premultiplied, alpha 128

// Each name becomes a gtest case name and must be unique; pen is 4 pixels unless an entry gives a
// third value.
struct StrokeCase {
  std::string name;
  Segment segment;
  double pen = 4;
};

void PrintTo(const StrokeCase& c, std::ostream* out) { *out << c.name; }

std::vector<StrokeCase> Cases() {
  std::vector<StrokeCase> cases;
  // A 9.3-pixel segment around a sub-pixel centre in every direction.
  for (double degrees = 0; degrees < 360; degrees += 7.5) {
    // 48 angles from 0 to 352.5 degrees, each with half-length 4.65 about (31.3, 23.7); the name
    // keeps tenths of a degree, so 7.5 becomes Direction75.
    const double a = degrees * std::numbers::pi / 180, dx = 4.65 * std::cos(a), dy = 4.65 * std::sin(a);
    cases.push_back({"Direction" + std::to_string(static_cast<int>(degrees * 10)),
                     {{31.3 - dx, 23.7 - dy}, {31.3 + dx, 23.7 + dy}}});
  }
  // Segments end at (32.4, 24.1) and run back along the unit vector (0.6, 0.8). Length 0 leaves a
  // pen-wide square, and 2000 starts near (-1167.6, -1575.9), far off the surface.
  for (double length : {0.0, 0.2, 1.0, 3.7, 40.0, 2000.0})
    cases.push_back({"Length" + std::to_string(static_cast<int>(length * 10)),
                     {{32.4 - length * 0.6, 24.1 - length * 0.8}, {32.4, 24.1}}});
  // Entries with a third value override the default pen; the others cross edges and corners, lie
  // far out, or sit beside the surface.
  const std::vector<StrokeCase> named = {
      {"SubPixelEnds", {{10.13, 10.91}, {20.45, 14.5}}},
      {"HalfPixelEnds", {{10.5, 10.5}, {30.5, 10.5}}},
      {"PixelCornerEnds", {{10, 30}, {30, 35}}},
      {"AcrossLeftEdge", {{-6.3, 20.2}, {5.1, 26.7}}},
      {"AcrossRightEdge", {{58.2, 10.4}, {70.9, 14.1}}},
      {"AcrossTopEdge", {{20.7, -5.5}, {24.2, 6.3}}},
      {"AcrossBottomEdge", {{40.1, 44.6}, {43.3, 53.9}}},
      {"OverTopLeftCorner", {{-3.2, 2.9}, {2.6, -3.4}}},
      {"OverTopRightCorner", {{61.1, -2.2}, {66.6, 2.8}}},
      {"OverBottomLeftCorner", {{-1.7, 46.1}, {1.9, 49.3}}},
      {"OverBottomRightCorner", {{66.4, 45.5}, {62.2, 50.8}}},
      {"FarOutsideAcross", {{-1e6, 20.3}, {1e6, 24.1}}},
      {"FarOutsideDiagonal", {{-3e5, -3e5 + 7.7}, {4e5, 4e5 + 7.7}}},
      {"FarOutsideNotCrossing", {{-1e6, -5}, {1e6, -7}}},
      {"BesideTheSurface", {{70, 10}, {90, 30}}},
      {"ThinPen", {{5.3, 5.2}, {40.1, 31.7}}, 1},
      {"PenOneAndAHalf", {{5.3, 40.2}, {50.1, 11.7}}, 1.5},
      {"WidePen", {{20.4, 20.9}, {36.6, 28.2}}, 11.3},
      {"PenWiderThanTheSurface", {{30, 24}, {34, 25}}, 200},
  };
  cases.insert(cases.end(), named.begin(), named.end());
  return cases;
}

// Each pixel becomes the background blended by the share of its 256 samples that lie in the pen
// rectangle; untouched pixels keep kBackground.
TestSurface Reference(const StrokeCase& c, std::uint32_t colour) {
  TestSurface expected(kWidth, kHeight, kBackground);
  const auto inside = [&](raster_test::Point p) { return raster_test::InPenRectangle(c.segment, c.pen, p); };
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const double coverage = raster_test::SampledCoverage(inside, x, y);
      if (coverage > 0) expected.Set(x, y, raster_test::ExactBlend(kBackground, colour, coverage));
    }
  return expected;
}

raster_test::Difference Measure(const StrokeCase& c, std::uint32_t colour) {
  TestSurface drawn(kWidth, kHeight, kBackground);
  // {&c.segment, 1} passes the single segment as a batch of one.
  framework::raster::StrokeSegments(drawn.Surface(), {&c.segment, 1}, c.pen, colour);
  EXPECT_TRUE(drawn.GuardsIntact()) << c.name;
  return raster_test::Compare(drawn, Reference(c, colour), kBackground);
}

class StrokeAgainstReference : public ::testing::TestWithParam<StrokeCase> {};

// Twelve levels leave room for the reference's own sampling error, since these edges do not lie on
// a sixteenth grid.
TEST_P(StrokeAgainstReference, EachPixelIsTheShareThePenRectangleCovers) {
  for (std::uint32_t colour : {kOpaque, kTranslucent}) {
    const raster_test::Difference d = Measure(GetParam(), colour);
    EXPECT_LE(d.largest, 12) << "colour " << std::hex << colour << std::dec << " at " << d.worst;
  }
}

// Over the whole table: on the few pixels of one small shape the sampled
// reference's own error (up to 1/32 of a pixel's area on an edge) can
// average more than a level.
TEST(StrokeAgainstReferenceTable, MeanDifferenceOverAllTouchedPixelsIsUnderOneLevel) {
  for (std::uint32_t colour : {kOpaque, kTranslucent}) {
    double total = 0;
    int touched = 0;
    for (const StrokeCase& c : Cases()) {
      const raster_test::Difference d = Measure(c, colour);
      // d.mean is per channel, so d.mean * d.touched is a case's summed difference divided by
      // four; summing these and dividing by all touched pixels weights each case by its size.
      total += d.mean * d.touched;
      touched += d.touched;
    }
    // Stops the test before the division below if no case drew anything.
    ASSERT_GT(touched, 0);
    EXPECT_LT(total / touched, 1.0) << "colour " << std::hex << colour;
  }
}

INSTANTIATE_TEST_SUITE_P(Segments, StrokeAgainstReference, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

// A horizontal stroke whose edges lie on pixel centres: the edge rows are
// half covered, the rows between fully.
TEST(StrokeEdges, AreAntiAliased) {
  // Pen 4 about y = 10.5 spans 8.5 to 12.5, so rows 8 and 12 are half inside and rows 9 to 11
  // fully inside; the caps reach from x = 3 to x = 32.
  TestSurface drawn(40, 20);
  const Segment s{{5, 10.5}, {30, 10.5}};
  framework::raster::StrokeSegments(drawn.Surface(), {&s, 1}, 4, 0xFFFFFFFFu);
  // White at half coverage over opaque black gives 255 * 0.5 = 127.5 in the low channel, hence the
  // tolerance of one level.
  for (int y : {8, 12}) EXPECT_NEAR(static_cast<int>(drawn.At(15, y) & 0xFF), 128, 1) << "row " << y;
  for (int y : {9, 10, 11}) EXPECT_EQ(drawn.At(15, y), 0xFFFFFFFFu) << "row " << y;
  EXPECT_EQ(drawn.At(15, 7), raster_test::kOpaqueBlack);
  EXPECT_EQ(drawn.At(3, 10), 0xFFFFFFFFu) << "the square cap reaches half a pen width before the start";
  // Pixel 2 spans x from 2 to 3, just outside the cap that starts at 3.
  EXPECT_EQ(drawn.At(2, 10), raster_test::kOpaqueBlack);
}

TEST(StrokeEdges, SlantedStrokesHaveIntermediateValuesAlongBothSides) {
  TestSurface drawn(60, 40);
  // About 49.5 pixels long and 4 wide, the stroke must give more than 90 pixels strictly between
  // levels 10 and 245 along its sides, and over 100 at full white.
  const Segment s{{8.2, 6.1}, {50.7, 31.4}};
  framework::raster::StrokeSegments(drawn.Surface(), {&s, 1}, 4, 0xFFFFFFFFu);
  int partial = 0, full = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 60; ++x) {
      const std::uint32_t level = drawn.At(x, y) & 0xFF;
      partial += level > 10 && level < 245;
      full += level == 255;
    }
  EXPECT_GT(partial, 2 * 45) << "both long sides have partly covered pixels";
  EXPECT_GT(full, 100);
}

// Premultiplied half-transparent red over opaque blue, once and twice.
TEST(TranslucentStrokes, BlendSourceOver) {
  TestSurface drawn(20, 20, 0xFF0000FFu);
  const Segment s{{2, 10}, {18, 10}};
  const std::uint32_t halfRed = 0x80800000u;
  framework::raster::StrokeSegments(drawn.Surface(), {&s, 1}, 6, halfRed);
  // Alpha 128 keeps 127/255 of the target: blue goes from 255 to 127, red from 0 to 128, and alpha
  // becomes 128 + 127 = 255.
  EXPECT_EQ(drawn.At(10, 10), 0xFF80007Fu);
  framework::raster::StrokeSegments(drawn.Surface(), {&s, 1}, 6, halfRed);
  // On the second pass, red is 128 + 128 * 127/255 ≈ 191.75, which rounds to 192, and blue is 127
  // * 127/255 ≈ 63.25, which rounds to 63.
  EXPECT_EQ(drawn.At(10, 10), 0xFFC0003Fu);
  TestSurface clear(20, 20, 0);
  framework::raster::StrokeSegments(clear.Surface(), {&s, 1}, 6, halfRed);
  EXPECT_EQ(clear.At(10, 10), halfRed) << "onto nothing the colour stays as it is";
}

TEST(TranslucentStrokes, LeaveAnOpaqueSurfaceOpaque) {
  TestSurface drawn(40, 30, 0xFF102030u);
  const std::vector<Segment> segments = {
      {{3.3, 4.1}, {36.2, 25.7}}, {{5.5, 27.2}, {33.1, 2.9}}, {{2, 15.5}, {38, 15.5}}};
  for (std::uint32_t colour : {0x80402000u, 0x10101010u, 0xFE0080FEu})
    framework::raster::StrokeSegments(drawn.Surface(), segments, 3.3, colour);
  // In exact arithmetic, each colour's alpha plus the kept share of 255 is 255, so this catches
  // rounding that loses a level; ASSERT_EQ stops at the first such pixel.
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) ASSERT_EQ(drawn.At(x, y) >> 24, 0xFFu) << x << "," << y;
}

// Later segments of a batch are drawn over earlier ones.
TEST(TranslucentStrokes, BatchDrawsInOrder) {
  TestSurface batch(30, 30), single(30, 30);
  // All three strokes cross near (15, 15), so their translucent layers overlap there, and the
  // batch must match the separate calls exactly even at that point.
  const std::vector<Segment> segments = {{{3, 15}, {27, 15}}, {{15, 3}, {15, 27}}, {{4, 4}, {26, 26}}};
  framework::raster::StrokeSegments(batch.Surface(), segments, 5, 0xA0503010u);
  for (const Segment& s : segments) framework::raster::StrokeSegments(single.Surface(), {&s, 1}, 5, 0xA0503010u);
  EXPECT_TRUE(batch == single);
}

struct HostileCase {
  std::string name;
  Segment segment;
  double pen;
  // False only for LargestDoubles, which may draw something; every case must still leave the
  // guards as they were.
  bool drawsNothing = true;
};

void PrintTo(const HostileCase& c, std::ostream* out) { *out << c.name; }

class HostileStroke : public ::testing::TestWithParam<HostileCase> {};

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kHuge = std::numeric_limits<double>::max();

TEST_P(HostileStroke, NeverDrawsOutsideTheSurfaceNorForNonsense) {
  // The default background is opaque black, so a case that draws nothing must compare equal to a
  // fresh 23 × 17 surface.
  TestSurface drawn(23, 17);
  framework::raster::StrokeSegments(drawn.Surface(), {&GetParam().segment, 1}, GetParam().pen, 0xFFFFFFFFu);
  EXPECT_TRUE(drawn.GuardsIntact());
  if (GetParam().drawsNothing) {
    EXPECT_TRUE(drawn == TestSurface(23, 17));
  }
}

// NaN or infinite coordinates, NaN, infinite, zero or negative pens draw nothing; FarAway and
// HugePenFarAway lie far outside, the latter 1e300 to the left with a 1e299 pen.
INSTANTIATE_TEST_SUITE_P(
    Inputs, HostileStroke,
    ::testing::Values(HostileCase{"NaNCoordinate", {{kNaN, 5}, {10, 5}}, 4},
                      HostileCase{"NaNEnd", {{5, 5}, {10, kNaN}}, 4},
                      HostileCase{"InfiniteEnd", {{5, 5}, {kInf, 5}}, 4},
                      HostileCase{"BothInfinite", {{-kInf, 5}, {kInf, 5}}, 4},
                      HostileCase{"LargestDoubles", {{-kHuge, -kHuge}, {kHuge, kHuge}}, 4, false},
                      HostileCase{"NaNPen", {{2, 2}, {20, 12}}, kNaN},
                      HostileCase{"InfinitePen", {{2, 2}, {20, 12}}, kInf},
                      HostileCase{"ZeroPen", {{2, 2}, {20, 12}}, 0},
                      HostileCase{"NegativePen", {{2, 2}, {20, 12}}, -4},
                      HostileCase{"FarAway", {{1e15, 1e15}, {1e15 + 3, 1e15}}, 4},
                      HostileCase{"HugePenFarAway", {{-1e300, 0}, {-1e300, 1}}, 1e299}),
    [](const auto& info) { return info.param.name; });

TEST(HugeStrokes, CoverTheWholeSurfaceWithoutLeavingIt) {
  // A 1e5 pen covers all of a 23 × 17 surface whether the segment is one pixel long, two billion
  // long or spans ±1e300, so every pixel must end fully white.
  for (const Segment s : {Segment{{-1e9, 8}, {1e9, 9}}, Segment{{11, 8}, {12, 9}}, Segment{{-1e300, 3}, {1e300, 3}}}) {
    TestSurface drawn(23, 17);
    framework::raster::StrokeSegments(drawn.Surface(), {&s, 1}, 1e5, 0xFFFFFFFFu);
    EXPECT_TRUE(drawn.GuardsIntact());
    EXPECT_TRUE(drawn == TestSurface(23, 17, 0xFFFFFFFFu)) << s.from.x;
  }
}

}  // namespace
