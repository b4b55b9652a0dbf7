#pragma once

#include "framework/win32/win32_api.h"

#include <cstdint>

#include "framework/values/geometry.h"

namespace framework::win32 {

// The framework counts positions and sizes in points, the pixels of a
// screen at 100 % (96 DPI); the native windows count in pixels at their
// window's DPI.
constexpr UINT kPointsDpi = USER_DEFAULT_SCREEN_DPI;

// The DPI the window is shown at: its top-level window's, as that window's
// peer keeps it, for the window and the controls on it.
UINT DpiOf(HWND window);

int ToPixels(std::int64_t points, UINT dpi);
std::int64_t ToPoints(std::int64_t pixels, UINT dpi);
SIZE ToPixels(SIZE points, UINT dpi);
SIZE ToPoints(SIZE pixels, UINT dpi);
// Each edge on its own, so that controls that meet in points meet in pixels.
RECT ToPixels(const Rect& points, UINT dpi);
// The points the pixels cover, widened to whole points.
Rect CoveredPoints(const RECT& pixels, UINT dpi);

}  // namespace framework::win32
