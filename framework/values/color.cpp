/*
 * Converts hue, saturation and value to a packed colour, and registers the ColorGroup class table.
 */
#include "framework/values/color.h"

#include <algorithm>
#include <cmath>

namespace framework {
namespace {

// Clamps to 0..1 before scaling, so 1.2 gives 255 and 0.5 gives lround(127.5) = 128.
int ToByte(double channel) { return static_cast<int>(std::lround(std::clamp(channel, 0.0, 1.0) * 255.0)); }

}  // namespace

Color Color::HSV(double hue, double saturation, double value, std::int64_t transparency) {
  // Only hue's fractional part counts: both 1.25 and -0.75 give h = 1.5.
  const double h = (hue - std::floor(hue)) * 6.0;
  const double s = std::clamp(saturation, 0.0, 1.0);
  const double v = std::clamp(value, 0.0, 1.0);
  // For a tiny negative hue, the subtraction can round to 1.0, giving h = 6; the % 6 maps it to
  // sector 0.
  const int sector = static_cast<int>(h) % 6;
  const double f = h - std::floor(h);
  const double p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  // Example: v = 1, s = 1, h = 1.5 gives sector 1 and q = 0.5, so the result is red 128, green
  // 255, blue 0.
  const double rgb[6][3] = {{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}};
  const auto& c = rgb[sector];
  return RGB(ToByte(c[0]), ToByte(c[1]), ToByte(c[2]),
             static_cast<int>(std::clamp<std::int64_t>(transparency, 0, 255)));
}

namespace {
ClassTableSlot colorGroupClass([] {
  return ClassTableBuilder("ColorGroup", nullptr)
      .Factory([] { return Ref<Object>(std::make_shared<ColorGroup>()); })
      .Build();
});
}  // namespace

const ClassTable& ColorGroup::Lookup() { return colorGroupClass.Get(); }

}  // namespace framework
