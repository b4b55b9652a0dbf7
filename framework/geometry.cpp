/*
 * Clamps sizes into 0 up to the backend's largest extent and positions into minus to plus that
 * extent.
 */
#include "framework/geometry.h"

#include <algorithm>

#include "framework/backend/toolkit.h"

namespace framework {

std::int64_t LargestExtent() { return backend::LargestExtent(); }

std::int64_t ClampExtent(std::int64_t value) { return std::clamp<std::int64_t>(value, 0, LargestExtent()); }

std::int64_t ClampCoordinate(std::int64_t value) {
  const std::int64_t largest = LargestExtent();
  // Were the largest 100, 150 would become 100 and -150 would become -100.
  return std::clamp(value, -largest, largest);
}

}  // namespace framework
