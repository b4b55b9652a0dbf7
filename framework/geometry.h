#pragma once

#include <cstdint>

namespace framework {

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
