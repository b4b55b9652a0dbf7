// Every kernel this processor runs gives exactly the pixels of the plain one.

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "framework/raster/raster.h"
#include "tests/raster/test_surface.h"

namespace {

using framework::raster::Path;
using framework::raster::Segment;
using raster_test::TestSurface;

// Restores the path in use when a test ends.
class KernelPaths : public ::testing::Test {
 protected:
  void TearDown() override { framework::raster::UsePath(initial_); }

  // Random strokes and parallelograms in random translucent colours, from a
  // fixed seed, drawn with the given path.
  static TestSurface Draw(Path path, int width, int height) {
    EXPECT_TRUE(framework::raster::UsePath(path));
    TestSurface surface(width, height, 0xFF102030u);
    std::mt19937 random(width * 7919 + height);
    std::uniform_real_distribution<double> x(-10, width + 10), y(-10, height + 10), step(-12, 12), pen(0.3, 9);
    std::uniform_int_distribution<std::uint32_t> level(0, 255);
    for (int batch = 0; batch < 40; ++batch) {
      const std::uint32_t alpha = batch % 3 ? 255 : level(random);
      const auto premultiplied = [&] { return level(random) * alpha / 255; };
      const std::uint32_t colour = alpha << 24 | premultiplied() << 16 | premultiplied() << 8 | premultiplied();
      std::vector<Segment> segments;
      for (int i = 0; i < 8; ++i) {
        const double x0 = x(random), y0 = y(random);
        segments.push_back({{x0, y0}, {x0 + step(random), y0 + step(random)}});
      }
      // Each stroke with its mirror images about the centre lines as well.
      const double cx = width / 2.0, cy = height / 2.0;
      for (int i = 0; i < 8; ++i) {
        const Segment s = segments[i];
        segments.push_back({{s.from.x, 2 * cy - s.from.y}, {s.to.x, 2 * cy - s.to.y}});
        segments.push_back({{2 * cx - s.from.x, s.from.y}, {2 * cx - s.to.x, s.to.y}});
        segments.push_back({{2 * cx - s.from.x, 2 * cy - s.from.y}, {2 * cx - s.to.x, 2 * cy - s.to.y}});
      }
      framework::raster::StrokeSegments(surface.Surface(), segments, pen(random), colour);
      framework::raster::FillParallelogram(surface.Surface(), {x(random), y(random)}, {step(random), step(random)},
                                           {step(random) / 3, step(random) / 3}, colour);
    }
    EXPECT_TRUE(surface.GuardsIntact());
    return surface;
  }

 private:
  Path initial_ = framework::raster::ActivePath();
};

TEST_F(KernelPaths, VectorKernelsGiveThePlainKernelsPixels) {
  int compared = 0;
  for (Path path : {Path::SSE2, Path::AVX2}) {
    if (!framework::raster::Supported(path)) continue;
    ++compared;
    // Narrower than a vector, a vector and a bit, and wide.
    for (auto [width, height] : {std::pair{1, 9}, {3, 20}, {7, 7}, {8, 30}, {9, 12}, {17, 40}, {100, 64}})
      EXPECT_TRUE(Draw(path, width, height) == Draw(Path::Scalar, width, height))
          << framework::raster::NameOf(path) << " on " << width << "x" << height;
  }
  if (compared == 0) GTEST_SKIP() << "this processor runs only the plain kernel";
}

TEST_F(KernelPaths, PlainKernelIsAlwaysThere) {
  EXPECT_TRUE(framework::raster::Supported(Path::Scalar));
  EXPECT_TRUE(framework::raster::UsePath(Path::Scalar));
  EXPECT_EQ(framework::raster::ActivePath(), Path::Scalar);
}

}  // namespace
