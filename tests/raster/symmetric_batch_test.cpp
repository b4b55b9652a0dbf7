// A batch holding mirror images about the surface's centre lines covers
// them with one coverage; the pixels must be those of each segment drawn on
// its own, to within rounding.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "framework/raster/raster.h"
#include "tests/raster/test_surface.h"

namespace {

using framework::raster::Point;
using framework::raster::Segment;
using raster_test::TestSurface;

constexpr std::uint32_t kColour = 0xFFD07020u;

// The segment's images under the N-fold dihedral symmetry about the centre,
// in the order and arithmetic of the drawing engine: rotated, then mirrored
// across the horizontal line and rotated.
std::vector<Segment> DihedralImages(Segment s, int n, Point centre) {
  std::vector<Segment> images;
  const double step = 2 * std::numbers::pi / n;
  const auto map = [&](Point p, double c, double si, double flip) {
    const double x = p.x - centre.x, y = (p.y - centre.y) * flip;
    return Point{centre.x + c * x - si * y, centre.y + si * x + c * y};
  };
  for (int i = 0; i < n; ++i) {
    const double c = std::cos(i * step), si = std::sin(i * step);
    images.push_back({map(s.from, c, si, 1), map(s.to, c, si, 1)});
    images.push_back({map(s.from, c, si, -1), map(s.to, c, si, -1)});
  }
  return images;
}

struct SymmetricCase {
  int n, width, height;
};

class SymmetricBatch : public ::testing::TestWithParam<SymmetricCase> {
 protected:
  Point Centre() const { return {GetParam().width / 2.0, GetParam().height / 2.0}; }
  // A short segment off the centre, one through it, one leaving the surface.
  std::vector<Segment> Strokes() const {
    const Point c = Centre();
    return {{{c.x + 9.3, c.y + 2.2}, {c.x + 17.8, c.y + 6.1}},
            {{c.x - 3.1, c.y + 1.3}, {c.x + 4.4, c.y - 0.7}},
            {{c.x + 30.2, c.y - 1.9}, {c.x + 60.5, c.y + 14.6}}};
  }
};

// Shared coverage may round a level differently, and blending the images
// in another order may add a level where many overlap.
TEST_P(SymmetricBatch, DrawsWhatEachSegmentDrawsOnItsOwn) {
  for (const Segment& s : Strokes()) {
    const std::vector<Segment> images = DihedralImages(s, GetParam().n, Centre());
    TestSurface batch(GetParam().width, GetParam().height), single(GetParam().width, GetParam().height);
    framework::raster::StrokeSegments(batch.Surface(), images, 4, kColour);
    for (const Segment& image : images) framework::raster::StrokeSegments(single.Surface(), {&image, 1}, 4, kColour);
    const raster_test::Difference d = raster_test::Compare(batch, single, raster_test::kOpaqueBlack);
    EXPECT_LE(d.largest, 2) << d.worst;
    EXPECT_LT(d.mean, 0.1);
    EXPECT_GT(d.touched, 0);
    EXPECT_TRUE(batch.GuardsIntact());
  }
}

INSTANTIATE_TEST_SUITE_P(Symmetries, SymmetricBatch,
                         ::testing::Values(SymmetricCase{1, 64, 48}, SymmetricCase{2, 64, 48},
                                           SymmetricCase{3, 65, 47}, SymmetricCase{8, 64, 48},
                                           SymmetricCase{8, 65, 47}, SymmetricCase{64, 100, 100}),
                         [](const auto& info) {
                           return "N" + std::to_string(info.param.n) + "_" + std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

}  // namespace
