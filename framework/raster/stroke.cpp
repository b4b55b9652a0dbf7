#include <algorithm>
#include <cmath>
#include <vector>

#include "framework/raster/kernel_table.h"
#include "framework/raster/mirrors.h"
#include "framework/raster/shape.h"

namespace framework::raster {
namespace {

bool Usable(const Surface& s) { return s.pixels && s.width > 0 && s.height > 0 && s.stride >= s.width; }

// The part of the segment inside the surface grown by `margin` on every
// side (Liang-Barsky); false when none of it is.
bool ClipToSurface(Segment& segment, const Surface& target, double margin) {
  const double dx = segment.to.x - segment.from.x, dy = segment.to.y - segment.from.y;
  if (!std::isfinite(dx) || !std::isfinite(dy)) return false;
  const auto inside = [&](Point p) {
    return p.x >= -margin && p.x <= target.width + margin && p.y >= -margin && p.y <= target.height + margin;
  };
  if (inside(segment.from) && inside(segment.to)) return true;
  double enter = 0, leave = 1;
  // Each side: the segment must keep p * t <= q.
  const double sides[4][2] = {{-dx, segment.from.x + margin},
                              {dx, target.width + margin - segment.from.x},
                              {-dy, segment.from.y + margin},
                              {dy, target.height + margin - segment.from.y}};
  for (const auto& [p, q] : sides) {
    if (p == 0) {
      if (!(q >= 0)) return false;
    } else if (p < 0) {
      enter = std::max(enter, q / p);
    } else {
      leave = std::min(leave, q / p);
    }
  }
  if (!(enter <= leave)) return false;
  const Point from = segment.from;
  segment.from = {from.x + enter * dx, from.y + enter * dy};
  segment.to = {from.x + leave * dx, from.y + leave * dy};
  return true;
}

// The pen's rectangle around a segment: along it from half a pen width
// before its start to half a pen width after its end, half a pen width to
// either side. Ends cut off by the clipping lie beyond the margin, where
// their caps cannot reach the surface.
bool PenRectangle(Segment segment, double penWidth, const Surface& target, StripPair& pair) {
  if (!ClipToSurface(segment, target, penWidth + 2)) return false;
  const double dx = segment.to.x - segment.from.x, dy = segment.to.y - segment.from.y;
  const double length = std::sqrt(dx * dx + dy * dy);
  const Point along = length > 0 ? Point{dx / length, dy / length} : Point{1, 0};
  const double halfLength = length / 2 + penWidth / 2, halfWidth = penWidth / 2;
  pair.centre = {(segment.from.x + segment.to.x) / 2, (segment.from.y + segment.to.y) / 2};
  pair.normal[0] = along;
  pair.half[0] = halfLength;
  pair.normal[1] = {-along.y, along.x};
  pair.half[1] = halfWidth;
  pair.reach = {std::abs(along.x) * halfLength + std::abs(along.y) * halfWidth,
                std::abs(along.y) * halfLength + std::abs(along.x) * halfWidth};
  return true;
}

}  // namespace

Paint PaintOf(std::uint32_t colour) {
  // A premultiplied channel never exceeds alpha; the blend relies on it.
  const std::uint32_t alpha = colour >> 24;
  const auto channel = [&](int shift) { return std::min((colour >> shift) & 0xFFu, alpha); };
  return {channel(16) << 16 | channel(0), alpha << 16 | channel(8), static_cast<float>(alpha)};
}

void StrokeSegments(const Surface& target, std::span<const Segment> segments, double penWidth,
                    std::uint32_t colour) {
  if (!Usable(target) || !(penWidth > 0) || !std::isfinite(penWidth) || colour == 0) return;
  const Paint paint = PaintOf(colour);
  const CoverFunction cover = ActiveCover();
  thread_local std::vector<std::uint8_t> roles;
  FindMirrors(segments, {target.width / 2.0, target.height / 2.0}, roles);
  StripPair pair;
  Shape shape;
  for (std::size_t i = 0; i < segments.size(); ++i)
    if (roles[i] != kDrawnWithAnother && PenRectangle(segments[i], penWidth, target, pair) &&
        Prepare(pair, target.width, target.height, shape))
      cover(shape, target, paint, shape.rowBegin, shape.rowEnd, roles[i]);
}

void FillParallelogram(const Surface& target, Point centre, Point half1, Point half2, std::uint32_t colour) {
  if (!Usable(target) || colour == 0) return;
  const double length1 = std::hypot(half1.x, half1.y), length2 = std::hypot(half2.x, half2.y);
  if (!(length1 > 0 && length2 > 0 && std::isfinite(length1) && std::isfinite(length2))) return;
  const Point unit1{half1.x / length1, half1.y / length1}, unit2{half2.x / length2, half2.y / length2};
  const double sine = unit1.x * unit2.y - unit1.y * unit2.x;
  if (!(std::abs(sine) > 1e-12)) return;
  StripPair pair;
  pair.centre = centre;
  pair.normal[0] = {-unit2.y, unit2.x};
  pair.half[0] = length1 * std::abs(sine);
  pair.normal[1] = {-unit1.y, unit1.x};
  pair.half[1] = length2 * std::abs(sine);
  pair.reach = {std::abs(half1.x) + std::abs(half2.x), std::abs(half1.y) + std::abs(half2.y)};
  Shape shape;
  if (Prepare(pair, target.width, target.height, shape))
    ActiveCover()(shape, target, PaintOf(colour), shape.rowBegin, shape.rowEnd, 0);
}

}  // namespace framework::raster
