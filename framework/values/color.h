#pragma once

#include <cstdint>

#include "framework/object/class_table.h"

namespace framework {

// A colour value: transparency in bits 24-31 (0 = opaque), red 16-23,
// green 8-15, blue 0-7.
struct Color {
  std::uint32_t value = 0;

  static constexpr Color RGB(int red, int green, int blue, int transparency = 0) {
    return {static_cast<std::uint32_t>((transparency & 0xFF) << 24 | (red & 0xFF) << 16 |
                                       (green & 0xFF) << 8 | (blue & 0xFF))};
  }
  // Hue, saturation and value from 0 to 1 (hue wraps), transparency 0 to 255.
  static Color HSV(double hue, double saturation, double value, std::int64_t transparency);

  constexpr int Red() const { return (value >> 16) & 0xFF; }
  constexpr int Green() const { return (value >> 8) & 0xFF; }
  constexpr int Blue() const { return value & 0xFF; }
  constexpr int Transparency() const { return (value >> 24) & 0xFF; }
  constexpr bool operator==(const Color&) const = default;
};

// The colour a control's colour property holds.
class ColorGroup : public Object {
 public:
  static const ClassTable& Lookup();
  const ClassTable& ClassInfo() const override { return Lookup(); }

  void Operator_Convert(Color color) { color_ = color; }
  // Reads the number as 0xAARRGGBB, the transparency in the top byte.
  void Operator_Convert(std::uint64_t argb) { color_ = Color{static_cast<std::uint32_t>(argb)}; }
  Color ToColor() const { return color_; }

 private:
  Color color_;
};

}  // namespace framework
