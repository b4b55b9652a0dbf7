#pragma once

#include <cstdint>

namespace framework {

// The largest size of a window or control, and the range of positions:
// larger values are clamped to it rather than wrapped.
inline constexpr std::int64_t kLargestExtent = 16777215;

inline std::int64_t ClampExtent(std::int64_t value) {
  return value < 0 ? 0 : value > kLargestExtent ? kLargestExtent : value;
}
inline std::int64_t ClampCoordinate(std::int64_t value) {
  return value < -kLargestExtent ? -kLargestExtent : value > kLargestExtent ? kLargestExtent : value;
}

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
