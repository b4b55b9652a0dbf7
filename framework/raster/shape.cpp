#include "framework/raster/shape.h"

#include <algorithm>
#include <cmath>

namespace framework::raster {
namespace {

// Edges farther than this from the local origin cannot touch any pixel of
// the largest surface, so they are moved in to it; this keeps the coverage
// numbers small enough for single precision.
constexpr double kFarthestEdge = 65536;
// Below this the pixel's spread across a strip is treated as this, which
// changes no coverage by a measurable amount and keeps 1 / (2ab) finite.
constexpr double kNarrowestSpread = 1.0 / 4096;
// A strip whose normal is this close to vertical bounds no range of x.
constexpr double kSmallestNormalX = 1e-7;
constexpr double kUnbounded = 1e300;

bool Finite(Point p) { return std::isfinite(p.x) && std::isfinite(p.y); }

StripCoverage CoverageOf(Point normal, double centreDistance, double half) {
  const double toLower = std::clamp(centreDistance + half, -kFarthestEdge, kFarthestEdge);
  const double toUpper = std::clamp(half - centreDistance, -kFarthestEdge, kFarthestEdge);
  const double a = std::max(std::abs(normal.x), std::abs(normal.y));
  const double b = std::max(std::min(std::abs(normal.x), std::abs(normal.y)), kNarrowestSpread);
  StripCoverage c;
  c.nx = static_cast<float>(normal.x);
  c.ny = static_cast<float>(normal.y);
  c.offset = static_cast<float>((toLower - toUpper) / 2);
  c.half = static_cast<float>((toLower + toUpper) / 2);
  c.a = static_cast<float>(a);
  c.b = static_cast<float>(b);
  c.halfB = static_cast<float>(b / 2);
  c.sum = static_cast<float>(a + b);
  c.halfSum = static_cast<float>((a + b) / 2);
  c.inverseA = static_cast<float>(1 / a);
  c.inverseTwoAB = static_cast<float>(1 / (2 * a * b));
  return c;
}

// The strip's edges cross the line at height y at edge + slope * y and that
// plus width.
StripSpan SpanOf(Point normal, double centreProjection, double half) {
  if (std::abs(normal.x) < kSmallestNormalX) return {-kUnbounded, kUnbounded, 0};
  const double inverse = 1 / normal.x;
  const double edge = (centreProjection - half) * inverse, slope = -normal.y * inverse, width = 2 * half * inverse;
  return {edge + std::min(0.0, slope) + std::min(0.0, width), edge + std::max(0.0, slope) + std::max(0.0, width),
          slope};
}

}  // namespace

bool Prepare(const StripPair& pair, int width, int height, Shape& shape) {
  if (!Finite(pair.centre) || !Finite(pair.reach) || !(pair.half[0] > 0) || !(pair.half[1] > 0) ||
      !std::isfinite(pair.half[0]) || !std::isfinite(pair.half[1]))
    return false;
  const double left = pair.centre.x - pair.reach.x, right = pair.centre.x + pair.reach.x;
  const double top = pair.centre.y - pair.reach.y, bottom = pair.centre.y + pair.reach.y;
  if (!(right > 0 && left < width && bottom > 0 && top < height)) return false;

  shape.rowBegin = static_cast<int>(std::floor(std::max(top, 0.0)));
  shape.rowEnd = static_cast<int>(std::ceil(std::min(bottom, static_cast<double>(height))));
  shape.originX = static_cast<int>(std::floor(std::max(left, 0.0)));
  shape.originY = shape.rowBegin;
  const Point localCentre{shape.originX + 0.5 - pair.centre.x, shape.originY + 0.5 - pair.centre.y};
  shape.thin = false;
  for (int i = 0; i < 2; ++i) {
    const Point n = pair.normal[i];
    if (!Finite(n)) return false;
    shape.cover[i] = CoverageOf(n, n.x * localCentre.x + n.y * localCentre.y, pair.half[i]);
    shape.span[i] = SpanOf(n, n.x * pair.centre.x + n.y * pair.centre.y, pair.half[i]);
    shape.thin = shape.thin || shape.cover[i].half < shape.cover[i].halfSum;
  }
  return true;
}

}  // namespace framework::raster
