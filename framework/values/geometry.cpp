/*
 * Clamps sizes into 0..largest and positions into -largest..largest; for example,
 * ClampCoordinate(-9, 5) gives -5.
 */
#include "framework/values/geometry.h"

#include <algorithm>

namespace framework {

std::int64_t ClampExtent(std::int64_t value, std::int64_t largest) {
  return std::clamp<std::int64_t>(value, 0, largest);
}

std::int64_t ClampCoordinate(std::int64_t value, std::int64_t largest) {
  return std::clamp(value, -largest, largest);
}

}  // namespace framework
