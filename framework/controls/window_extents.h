#pragma once

#include <cstdint>

#include "framework/backend/toolkit.h"
#include "framework/values/geometry.h"

namespace framework {

// Sizes and positions of windows and controls, clamped to what the backend's
// windows take.
inline std::int64_t ClampWindowExtent(std::int64_t value) { return ClampExtent(value, backend::LargestExtent()); }
inline std::int64_t ClampWindowCoordinate(std::int64_t value) {
  return ClampCoordinate(value, backend::LargestExtent());
}

}  // namespace framework
