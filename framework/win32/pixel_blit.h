#pragma once

#include "framework/win32/win32_api.h"

#include <cstdint>
#include <span>
#include <vector>

namespace framework::win32 {

// Copies the area of a picture's pixels (rows of 0xAARRGGBB, top row first)
// to the same place on the device context, as they are.
void CopyPixels(HDC target, std::span<const std::uint32_t> pixels, int width, int height, const RECT& area);

// The area of the picture stretched over `shown` pixels, smoothed between
// its pixels (the area's own pixels, rows top-down); at the picture's own
// size, its pixels as they are.
std::vector<std::uint32_t> StretchedPixels(std::span<const std::uint32_t> pixels, int width, int height, SIZE shown,
                                           const RECT& area);

// Copies the area of the picture stretched over `shown` pixels to the same
// place on the device context.
void CopyStretchedPixels(HDC target, std::span<const std::uint32_t> pixels, int width, int height, SIZE shown,
                         const RECT& area);

// Blends the whole picture, its upper left corner at (x, y), over what the
// device context shows, by each pixel's coverage.
void BlendPixels(HDC target, std::span<const std::uint32_t> pixels, int width, int height, int x, int y);

// Asks the parent to paint, into the child's device context, what it shows
// beneath the child: the background of a control that has none of its own.
void PaintParentBeneath(HWND child, HDC dc);

}  // namespace framework::win32
