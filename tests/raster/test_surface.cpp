/*
 * Stores pixels in a vector with one guard row above and below and three guard pixels past each
 * row, so any write outside the surface changes a guard. It also supplies the slow reference the
 * tests measure against: 16 × 16 point sampling of coverage, the exact pen rectangle of a
 * square-capped stroke, double-precision source-over, and a per-channel comparison of two
 * surfaces.
 */
#include "tests/raster/test_surface.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace raster_test {
namespace {

constexpr std::uint32_t kGuard = 0xDEADBEEFu;
constexpr int kSamples = 16;

int ChannelOf(std::uint32_t pixel, int shift) { return static_cast<int>((pixel >> shift) & 0xFFu); }

}  // namespace

// Width 23 and height 17 give stride 26 and 19 * 26 = 494 pixels; only the inner pixels get the
// background, and the rest keep kGuard.
TestSurface::TestSurface(int width, int height, std::uint32_t background)
    : width_(width),
      height_(height),
      stride_(width + 3),
      pixels_(static_cast<std::size_t>(height + 2) * stride_, kGuard) {
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) Set(x, y, background);
}

// Index(x, -1) is x, so running y from -1 to height visits every stored pixel.
bool TestSurface::GuardsIntact() const {
  for (int y = -1; y <= height_; ++y)
    for (int x = 0; x < stride_; ++x) {
      const bool inside = y >= 0 && y < height_ && x < width_;
      if (!inside && pixels_[Index(x, y)] != kGuard) return false;
    }
  return true;
}

double SampledCoverage(const std::function<bool(Point)>& inside, int x, int y) {
  int hits = 0;
  // Samples sit on odd thirty-seconds and never on a sixteenth, so edges on sixteenths are counted
  // exactly.
  for (int i = 0; i < kSamples; ++i)
    for (int j = 0; j < kSamples; ++j)
      hits += inside({x + (i + 0.5) / kSamples, y + (j + 0.5) / kSamples});
  return static_cast<double>(hits) / (kSamples * kSamples);
}

bool InPenRectangle(const framework::raster::Segment& s, double penWidth, Point p) {
  const double dx = s.to.x - s.from.x, dy = s.to.y - s.from.y;
  const double length = std::hypot(dx, dy);
  // A zero-length segment takes direction (1, 0), which gives a pen-by-pen square about its point.
  const double ux = length > 0 ? dx / length : 1, uy = length > 0 ? dy / length : 0;
  const double rx = p.x - (s.from.x + s.to.x) / 2, ry = p.y - (s.from.y + s.to.y) / 2;
  return std::abs(rx * ux + ry * uy) <= length / 2 + penWidth / 2 && std::abs(ry * ux - rx * uy) <= penWidth / 2;
}

std::uint32_t ExactBlend(std::uint32_t target, std::uint32_t colour, double coverage) {
  // keep is the share of the target that remains; the loop applies the same mix to alpha at shift
  // 24 and clamps at 255 before rounding.
  const double keep = 1 - coverage * ChannelOf(colour, 24) / 255.0;
  std::uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const double mixed = ChannelOf(colour, shift) * coverage + ChannelOf(target, shift) * keep;
    out |= static_cast<std::uint32_t>(std::lround(std::min(mixed, 255.0))) << shift;
  }
  return out;
}

Difference Compare(const TestSurface& drawn, const TestSurface& expected, std::uint32_t background) {
  Difference d;
  long total = 0;
  for (int y = 0; y < drawn.Height(); ++y)
    for (int x = 0; x < drawn.Width(); ++x) {
      const std::uint32_t a = drawn.At(x, y), b = expected.At(x, y);
      if (a == background && b == background) continue;
      ++d.touched;
      for (int shift = 0; shift < 32; shift += 8) {
        const int off = std::abs(ChannelOf(a, shift) - ChannelOf(b, shift));
        total += off;
        if (off > d.largest) {
          d.largest = off;
          d.worst = "pixel " + std::to_string(x) + "," + std::to_string(y);
        }
      }
    }
  // The mean is per channel over touched pixels; worst names the first pixel that reached the
  // largest difference.
  d.mean = d.touched ? static_cast<double>(total) / (4.0 * d.touched) : 0;
  return d;
}

}  // namespace raster_test
