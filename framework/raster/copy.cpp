/*
 * Draws pictures of premultiplied 32-bit pixels onto a surface with source-over blending.
 * Whole-pixel offsets use a direct per-pixel copy. Fractional offsets and stretched rectangles
 * sample bilinearly along each axis and blend partly covered edge pixels by their share.
 * Transforms with rotation or skew map each target pixel centre back through the inverted matrix.
 * Every path reads through SourcePixels, which copies the source first when its memory overlaps
 * the target, so a picture drawn into itself reads its original pixels.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "framework/raster/blend.h"
#include "framework/raster/raster.h"

namespace framework::raster {
namespace {

std::uintptr_t Address(const void* p) { return reinterpret_cast<std::uintptr_t>(p); }

// Drawing a picture into itself reads from a copy of its pixels.
struct SourcePixels {
  ConstSurface surface;
  std::vector<std::uint32_t> copy;

  // Compares the address ranges from the first pixel to the end of the last row. If they overlap,
  // the rows are packed into copy with stride equal to width, and surface points into copy, so
  // this object must outlive every read.
  SourcePixels(const Surface& target, const ConstSurface& source) : surface(source) {
    const auto span = [](const auto& s) {
      return std::pair{Address(s.pixels), Address(s.pixels + (s.height - 1) * s.stride + s.width)};
    };
    const auto [targetBegin, targetEnd] = span(target);
    const auto [sourceBegin, sourceEnd] = span(source);
    // The ranges are half-open, so ranges that only touch count as separate and no copy is made.
    if (sourceBegin >= targetEnd || targetBegin >= sourceEnd) return;
    for (int y = 0; y < source.height; ++y)
      copy.insert(copy.end(), source.pixels + y * source.stride, source.pixels + y * source.stride + source.width);
    surface = {copy.data(), source.width, source.height, source.width};
  }
};

// stride >= width keeps rows from overlapping; a null buffer or an empty size makes every draw do
// nothing.
bool Usable(const auto& s) { return s.pixels && s.width > 0 && s.height > 0 && s.stride >= s.width; }

// An opaque source replaces the pixel, and an all-zero source leaves it alone. Alpha 0 with
// nonzero channels still goes through BlendOver, which adds those channels.
std::uint32_t Over(std::uint32_t target, std::uint32_t source) {
  const std::uint32_t alpha = source >> 24;
  if (alpha == 255) return source;
  return alpha == 0 && source == 0 ? target : BlendOver(target, source, 1.0f);
}

// Whole source pixels onto whole target pixels, `dx` and `dy` apart.
void CopyAligned(const Surface& target, const ConstSurface& source, long long dx, long long dy) {
  // Clips to rows and columns present in both surfaces. With dy = -3, a 10-row source and an 8-row
  // target, target rows 0 to 6 are written from source rows 3 to 9.
  const long long top = std::max(0LL, dy), bottom = std::min<long long>(target.height, dy + source.height);
  const long long left = std::max(0LL, dx), right = std::min<long long>(target.width, dx + source.width);
  for (long long y = top; y < bottom; ++y) {
    std::uint32_t* out = target.pixels + y * target.stride;
    const std::uint32_t* in = source.pixels + (y - dy) * source.stride;
    for (long long x = left; x < right; ++x) out[x] = Over(out[x], in[x - dx]);
  }
}

// One direction of a stretched copy: the target pixel centre p maps to the
// source position from + (p - to) * scale; samples stay within the source
// pixels [first, last].
struct Axis {
  double from, to, scale;
  int first, last;

  // Fails on infinite or NaN input, a zero or infinite scale, or a source range that covers no
  // pixel after clamping to [0, sourceSize]. Example: from 2.5, fromSize 3 and size 10 give first
  // 2 and last 5. A negative size flips the range through min and max and makes scale negative,
  // which mirrors the image.
  static bool Make(double from, double fromSize, double to, double toSize, int sourceSize, Axis& axis) {
    if (!std::isfinite(from + fromSize) || !std::isfinite(to + toSize)) return false;
    const double size = sourceSize;
    const double low = std::clamp(std::min(from, from + fromSize), 0.0, size);
    const double high = std::clamp(std::max(from, from + fromSize), 0.0, size);
    axis = {from, to, fromSize / toSize, static_cast<int>(std::floor(low)), static_cast<int>(std::ceil(high)) - 1};
    return std::isfinite(axis.scale) && axis.scale != 0 && axis.first <= axis.last;
  }
  // The two source pixels around the source position of the target
  // position p, and the weight of the second.
  void Sample(double p, int& a, int& b, float& weight) const {
    // The -0.5 puts pixel centres on whole numbers. Example: from 0, to 0, scale 0.5 and p 2.5
    // give 1.25 - 0.5 = 0.75, so pixels 0 and 1 are used with weight 0.75 on pixel 1. Clamping a
    // and b repeats the edge pixels beyond the range.
    const double position = std::clamp(from + (p - to) * scale - 0.5, first - 1.0, last + 1.0);
    const double base = std::floor(position);
    weight = static_cast<float>(position - base);
    a = static_cast<int>(std::clamp(base, double(first), double(last)));
    b = static_cast<int>(std::clamp(base + 1, double(first), double(last)));
  }
};

// Weight 0 gives a and 1 gives b; each channel is rounded to the nearest integer.
std::uint32_t Mix(std::uint32_t a, std::uint32_t b, float weight) {
  std::uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const float mixed = Channel(a, shift) * (1 - weight) + Channel(b, shift) * weight;
    out |= static_cast<std::uint32_t>(mixed + 0.5f) << shift;
  }
  return out;
}

// Mixes across within two rows, then mixes down between those two results.
std::uint32_t Bilinear(const ConstSurface& s, int x0, int x1, float wx, int y0, int y1, float wy) {
  const std::uint32_t upper = Mix(s.pixels[y0 * s.stride + x0], s.pixels[y0 * s.stride + x1], wx);
  const std::uint32_t lower = Mix(s.pixels[y1 * s.stride + x0], s.pixels[y1 * s.stride + x1], wx);
  return Mix(upper, lower, wy);
}

}  // namespace

void DrawPicture(const Surface& target, const ConstSurface& source, Point at) {
  if (!Usable(target) || !Usable(source)) return;
  // Whole positions within ±1e9 fit long long and take the exact copy. Other positions, NaN
  // included, go to the stretched path at scale 1, where Axis::Make rejects non-finite values.
  const bool whole = at.x == std::floor(at.x) && at.y == std::floor(at.y);
  if (whole && std::abs(at.x) < 1e9 && std::abs(at.y) < 1e9) {
    const SourcePixels pixels(target, source);
    CopyAligned(target, pixels.surface, static_cast<long long>(at.x), static_cast<long long>(at.y));
  } else {
    DrawPicture(target, source, Rect{0, 0, double(source.width), double(source.height)},
                Rect{at.x, at.y, double(source.width), double(source.height)});
  }
}

void DrawPicture(const Surface& target, const ConstSurface& source, Rect from, Rect to) {
  if (!Usable(target) || !Usable(source)) return;
  Axis across, down;
  if (!Axis::Make(from.x, from.width, to.x, to.width, source.width, across) ||
      !Axis::Make(from.y, from.height, to.y, to.height, source.height, down))
    return;
  // The target rectangle's span, clipped to the surface; min and max handle negative widths and
  // heights.
  const double left = std::max(std::min(to.x, to.x + to.width), 0.0);
  const double right = std::min(std::max(to.x, to.x + to.width), double(target.width));
  const double top = std::max(std::min(to.y, to.y + to.height), 0.0);
  const double bottom = std::min(std::max(to.y, to.y + to.height), double(target.height));
  if (!(left < right && top < bottom)) return;
  const SourcePixels pixels(target, source);
  const ConstSurface& s = pixels.surface;
  for (int y = static_cast<int>(std::floor(top)); y < static_cast<int>(std::ceil(bottom)); ++y) {
    int y0, y1;
    float wy;
    down.Sample(y + 0.5, y0, y1, wy);
    const double rowShare = Overlap(y, top, bottom);
    std::uint32_t* out = target.pixels + y * target.stride;
    for (int x = static_cast<int>(std::floor(left)); x < static_cast<int>(std::ceil(right)); ++x) {
      int x0, x1;
      float wx;
      across.Sample(x + 0.5, x0, x1, wx);
      const std::uint32_t colour = Bilinear(s, x0, x1, wx, y0, y1, wy);
      // A pixel only partly inside the rectangle blends by its covered fraction. For a span from
      // 1.25 to 3, Overlap gives pixel 1 a share of 0.75.
      const double share = rowShare * Overlap(x, left, right);
      // Full coverage goes through Over, which keeps its shortcuts for opaque and all-zero
      // sources.
      out[x] = share == 1 ? Over(out[x], colour) : BlendOver(out[x], colour, static_cast<float>(share));
    }
  }
}

void DrawPicture(const Surface& target, const ConstSurface& source, Rect from, Rect to, const Transform& t) {
  // Without rotation or skew the transform only scales and moves the rectangle, so the stretched
  // path and its smoothed edges apply.
  if (t.m12 == 0 && t.m21 == 0)
    return DrawPicture(target, source, from,
                       {t.m11 * to.x + t.dx, t.m22 * to.y + t.dy, t.m11 * to.width, t.m22 * to.height});
  if (!Usable(target) || !Usable(source)) return;
  Axis across, down;
  const double determinant = t.m11 * t.m22 - t.m21 * t.m12;
  if (!Axis::Make(from.x, from.width, to.x, to.width, source.width, across) ||
      !Axis::Make(from.y, from.height, to.y, to.height, source.height, down) || !std::isfinite(determinant) ||
      determinant == 0)
    return;
  // The target area the rectangle's corners span.
  double left = INFINITY, right = -INFINITY, top = INFINITY, bottom = -INFINITY;
  // The four transformed corners bound the area to scan.
  for (double u : {to.x, to.x + to.width})
    for (double v : {to.y, to.y + to.height}) {
      const double x = t.m11 * u + t.m21 * v + t.dx, y = t.m12 * u + t.m22 * v + t.dy;
      left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    }
  left = std::max(left, 0.0), right = std::min(right, double(target.width));
  top = std::max(top, 0.0), bottom = std::min(bottom, double(target.height));
  if (!(left < right && top < bottom)) return;
  const SourcePixels pixels(target, source);
  const double lowU = std::min(to.x, to.x + to.width), highU = std::max(to.x, to.x + to.width);
  const double lowV = std::min(to.y, to.y + to.height), highV = std::max(to.y, to.y + to.height);
  // Each pixel whose centre maps back into the rectangle takes the colour
  // there; the edges are not smoothed.
  for (int y = static_cast<int>(std::floor(top)); y < static_cast<int>(std::ceil(bottom)); ++y)
    for (int x = static_cast<int>(std::floor(left)); x < static_cast<int>(std::ceil(right)); ++x) {
      const double px = x + 0.5 - t.dx, py = y + 0.5 - t.dy;
      // Inverts the 2x2 matrix to map the pixel centre, minus the translation, back into rectangle
      // coordinates.
      const double u = (t.m22 * px - t.m21 * py) / determinant, v = (t.m11 * py - t.m12 * px) / determinant;
      // The test is half-open, so a pixel on the far edge maps outside the rectangle.
      if (!(u >= lowU && u < highU && v >= lowV && v < highV)) continue;
      int x0, x1, y0, y1;
      float wx, wy;
      // u and v are passed as they are; Axis::Sample subtracts the half-pixel itself.
      across.Sample(u, x0, x1, wx);
      down.Sample(v, y0, y1, wy);
      std::uint32_t& out = target.pixels[y * target.stride + x];
      out = Over(out, Bilinear(pixels.surface, x0, x1, wx, y0, y1, wy));
    }
}

}  // namespace framework::raster
