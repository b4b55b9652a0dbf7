#pragma once

// The Windows headers, as every file of the backend includes them. Their
// RGB macro would rewrite framework::Color::RGB: colours are made with the
// functions below instead.
#include <windows.h>

#undef RGB

#include "framework/values/color.h"

namespace framework::win32 {

constexpr COLORREF ColorRef(int red, int green, int blue) {
  return static_cast<COLORREF>((red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16);
}
constexpr COLORREF ColorRef(Color color) { return ColorRef(color.Red(), color.Green(), color.Blue()); }

}  // namespace framework::win32
