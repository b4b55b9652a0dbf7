/*
 * Puts top-down 32-bit pixel buffers onto GDI device contexts: plain copies, stretched copies
 * smoothed by the framework's rasterizer, and alpha blends through a DIB surface. The copy and
 * blend functions first check that the buffer holds width times height pixels and draw nothing
 * otherwise. Areas are clipped to the picture, or to the shown size when stretched, before GDI is
 * called. PaintParentBeneath lets a control draw its parent's background first.
 */
#include "framework/win32/pixel_blit.h"

#include <algorithm>
#include <cstring>

#include "framework/raster/raster.h"
#include "framework/win32/dib_surface.h"

namespace framework::win32 {
namespace {

// A negative height makes the DIB top-down, so the buffer's first row is the top scan line.
BITMAPINFO TopDownInfo(int width, int height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

}  // namespace

void CopyPixels(HDC target, std::span<const std::uint32_t> pixels, int width, int height, const RECT& area) {
  if (width <= 0 || height <= 0 || pixels.size() < static_cast<std::size_t>(width) * height) return;
  const BITMAPINFO info = TopDownInfo(width, height);
  // Clips the area to the picture: an area from (-5, -5) to (50, 50) on a 40 by 30 picture copies
  // (0, 0) to (40, 30).
  const int left = std::max<LONG>(area.left, 0), top = std::max<LONG>(area.top, 0);
  const int right = std::min<LONG>(area.right, width), bottom = std::min<LONG>(area.bottom, height);
  if (right <= left || bottom <= top) return;
  // With a top-down picture the scan lines count from the top too.
  SetDIBitsToDevice(target, left, top, right - left, bottom - top, left, height - bottom, 0, height, pixels.data(),
                    &info, DIB_RGB_COLORS);
}

std::vector<std::uint32_t> StretchedPixels(std::span<const std::uint32_t> pixels, int width, int height, SIZE shown,
                                           const RECT& area) {
  const int areaWidth = std::max<LONG>(area.right - area.left, 0), areaHeight = std::max<LONG>(area.bottom - area.top, 0);
  // The result is always the area's size, zero-filled where nothing is drawn or when the input is
  // refused.
  std::vector<std::uint32_t> stretched(static_cast<std::size_t>(areaWidth) * areaHeight, 0);
  if (stretched.empty() || width <= 0 || height <= 0 || pixels.size() < static_cast<std::size_t>(width) * height)
    return stretched;
  const raster::Surface target{stretched.data(), areaWidth, areaHeight, areaWidth};
  const raster::ConstSurface source{pixels.data(), width, height, width};
  if (shown.cx == width && shown.cy == height) {
    // The picture is drawn shifted back by the area's corner, so the area's upper left pixel lands
    // at index 0.
    raster::DrawPicture(target, source, raster::Point{-double(area.left), -double(area.top)});
  } else {
    raster::DrawPicture(target, source, raster::Rect{0, 0, double(width), double(height)},
                        raster::Rect{-double(area.left), -double(area.top), double(shown.cx), double(shown.cy)});
  }
  return stretched;
}

void CopyStretchedPixels(HDC target, std::span<const std::uint32_t> pixels, int width, int height, SIZE shown,
                         const RECT& area) {
  // At the picture's own size no smoothing is needed, so the plain copy is used.
  if (shown.cx == width && shown.cy == height) return CopyPixels(target, pixels, width, height, area);
  // Clipped to the shown size, not the picture's: shown at 200 by 100, an area from (150, 50) to
  // (300, 300) becomes (150, 50) to (200, 100), a 50 by 50 buffer.
  RECT clipped{std::max<LONG>(area.left, 0), std::max<LONG>(area.top, 0), std::min(area.right, shown.cx),
               std::min(area.bottom, shown.cy)};
  if (clipped.right <= clipped.left || clipped.bottom <= clipped.top) return;
  const int areaWidth = clipped.right - clipped.left, areaHeight = clipped.bottom - clipped.top;
  const std::vector<std::uint32_t> stretched = StretchedPixels(pixels, width, height, shown, clipped);
  const BITMAPINFO info = TopDownInfo(areaWidth, areaHeight);
  SetDIBitsToDevice(target, clipped.left, clipped.top, areaWidth, areaHeight, 0, 0, 0, areaHeight, stretched.data(),
                    &info, DIB_RGB_COLORS);
}

// AlphaBlend needs a source device context, so the pixels are copied into a DIB surface first;
// AC_SRC_ALPHA treats them as premultiplied.
void BlendPixels(HDC target, std::span<const std::uint32_t> pixels, int width, int height, int x, int y) {
  DibSurface copy;
  if (!copy.Resize(width, height) || pixels.size() < copy.Pixels().size()) return;
  std::memcpy(copy.Pixels().data(), pixels.data(), copy.Pixels().size_bytes());
  const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  // Completes any batched GDI work before the blend.
  GdiFlush();
  AlphaBlend(target, x, y, width, height, copy.Dc(), 0, 0, width, height, blend);
}

void PaintParentBeneath(HWND child, HDC dc) {
  const HWND parent = GetParent(child);
  if (!parent) return;
  POINT origin{0, 0};
  // The child's origin in the parent's client coordinates; shifting the viewport by its negative
  // puts the parent's painting at the right place in the child's context, and the old origin is
  // restored afterwards.
  MapWindowPoints(child, parent, &origin, 1);
  POINT previous{};
  OffsetViewportOrgEx(dc, -origin.x, -origin.y, &previous);
  SendMessageW(parent, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
  SetViewportOrgEx(dc, previous.x, previous.y, nullptr);
}

}  // namespace framework::win32
