/*
 * Converts between points at 96 DPI and pixels at a window's DPI. Values are scaled with rounding
 * half away from zero, and int results are clamped to 32 bits. CoveredPoints rounds outward
 * instead.
 */
#include "framework/win32/dpi.h"

#include <algorithm>

#include "framework/win32/native_window.h"

namespace framework::win32 {
namespace {

// Rounds half away from zero, as MulDiv does, without its 32-bit limit.
std::int64_t Scale(std::int64_t value, std::int64_t numerator, std::int64_t denominator) {
  const std::int64_t product = value * numerator;
  // For example, Scale(3, 144, 96) is (432 + 48) / 96 = 5, and Scale(-3, 144, 96) is (-432 - 48) /
  // 96 = -5.
  return (product >= 0 ? product + denominator / 2 : product - denominator / 2) / denominator;
}

int ToInt(std::int64_t value) { return static_cast<int>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX)); }

std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
  return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor);
}

}  // namespace

UINT DpiOf(HWND window) {
  // The DPI kept by the top-level window's peer comes first, then the window's own DPI, then the
  // system DPI for a null window or a zero answer.
  if (const NativeWindow* top = window ? BoundWindow(GetAncestor(window, GA_ROOT)) : nullptr) return top->KeptDpi();
  if (const UINT dpi = window ? GetDpiForWindow(window) : 0) return dpi;
  return GetDpiForSystem();
}

int ToPixels(std::int64_t points, UINT dpi) { return ToInt(Scale(points, dpi, kPointsDpi)); }
std::int64_t ToPoints(std::int64_t pixels, UINT dpi) { return Scale(pixels, kPointsDpi, dpi); }

SIZE ToPixels(SIZE points, UINT dpi) { return {ToPixels(points.cx, dpi), ToPixels(points.cy, dpi)}; }
SIZE ToPoints(SIZE pixels, UINT dpi) {
  return {static_cast<LONG>(ToPoints(pixels.cx, dpi)), static_cast<LONG>(ToPoints(pixels.cy, dpi))};
}

RECT ToPixels(const Rect& points, UINT dpi) {
  return {ToPixels(points.left, dpi), ToPixels(points.top, dpi), ToPixels(points.left + points.width, dpi),
          ToPixels(points.top + points.height, dpi)};
}

Rect CoveredPoints(const RECT& pixels, UINT dpi) {
  const std::int64_t left = FloorDiv(std::int64_t{pixels.left} * kPointsDpi, dpi);
  const std::int64_t top = FloorDiv(std::int64_t{pixels.top} * kPointsDpi, dpi);
  // Negating, flooring and negating again rounds up: a right edge of 5 pixels at 144 DPI is 480 /
  // 144 = 3.33, which gives 4.
  const std::int64_t right = -FloorDiv(-std::int64_t{pixels.right} * kPointsDpi, dpi);
  const std::int64_t bottom = -FloorDiv(-std::int64_t{pixels.bottom} * kPointsDpi, dpi);
  return {left, top, right - left, bottom - top};
}

}  // namespace framework::win32
