/*
 * Turns a control's font settings into a backend request: the families to try, a rounded and
 * capped size, and the three styles as given.
 */
#include "framework/values/font.h"

#include <algorithm>
#include <cmath>

namespace framework {

FontRequest ResolveFont(const FontSettings& settings) {
  constexpr float kLargestSize = 2000.0f;  // far beyond any readable text
  FontRequest request;
  if (settings.name != "System" && !settings.name.empty()) {
    request.families.push_back(settings.name);
    if (settings.name == "Consolas" || settings.name == "Courier New") request.families.push_back("monospace");
  }
  // Positive sizes are capped at 2000 and rounded half away from zero, so 11.5 becomes 12; every
  // other size leaves pixelSize at 0.
  if (settings.size > 0)  // also false for NaN
    request.pixelSize = static_cast<int>(std::lround(std::min(settings.size, kLargestSize)));
  request.bold = settings.bold;
  request.italic = settings.italic;
  request.underline = settings.underline;
  return request;
}

}  // namespace framework
