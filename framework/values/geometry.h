#pragma once

#include <cstdint>

namespace framework {

// A size within 0 and the largest extent, and a position within the largest
// extent either way from the origin: larger values are clamped, once, rather
// than wrapped, so the core and the toolkit's windows agree on every size.
std::int64_t ClampExtent(std::int64_t value, std::int64_t largest);
std::int64_t ClampCoordinate(std::int64_t value, std::int64_t largest);

// A rectangle in whole units: positions and sizes of windows and controls,
// and the areas a paint event names.
struct Rect {
  std::int64_t left, top, width, height;
  bool operator==(const Rect&) const = default;
};

struct PointF {
  double x, y;
};

struct LineF {
  PointF from, to;
};

struct RectF {
  double x, y, width, height;
};

}  // namespace framework
