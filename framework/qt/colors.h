#pragma once

#include <QColor>

#include "framework/values/color.h"

namespace framework::qt {

// Transparency 0 is opaque; Qt counts opacity.
inline QColor ToQColor(Color color) {
  return QColor(color.Red(), color.Green(), color.Blue(), 255 - color.Transparency());
}

}  // namespace framework::qt
