#pragma once

#include <QWidget>
#include <algorithm>
#include <cstdint>

namespace framework::qt {

// A size as the toolkit takes it: 0 to the largest widget size.
inline int ToExtent(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, 0, QWIDGETSIZE_MAX));
}

// A position as the toolkit takes it, within the range of widget sizes.
inline int ToCoordinate(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

}  // namespace framework::qt
