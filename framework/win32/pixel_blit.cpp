#include "framework/win32/pixel_blit.h"

#include <algorithm>
#include <cstring>

#include "framework/win32/dib_surface.h"

namespace framework::win32 {
namespace {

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
  const int left = std::max<LONG>(area.left, 0), top = std::max<LONG>(area.top, 0);
  const int right = std::min<LONG>(area.right, width), bottom = std::min<LONG>(area.bottom, height);
  if (right <= left || bottom <= top) return;
  // With a top-down picture the scan lines count from the top too.
  SetDIBitsToDevice(target, left, top, right - left, bottom - top, left, height - bottom, 0, height, pixels.data(),
                    &info, DIB_RGB_COLORS);
}

void BlendPixels(HDC target, std::span<const std::uint32_t> pixels, int width, int height, int x, int y) {
  DibSurface copy;
  if (!copy.Resize(width, height) || pixels.size() < copy.Pixels().size()) return;
  std::memcpy(copy.Pixels().data(), pixels.data(), copy.Pixels().size_bytes());
  const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  GdiFlush();
  AlphaBlend(target, x, y, width, height, copy.Dc(), 0, 0, width, height, blend);
}

void PaintParentBeneath(HWND child, HDC dc) {
  const HWND parent = GetParent(child);
  if (!parent) return;
  POINT origin{0, 0};
  MapWindowPoints(child, parent, &origin, 1);
  POINT previous{};
  OffsetViewportOrgEx(dc, -origin.x, -origin.y, &previous);
  SendMessageW(parent, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
  SetViewportOrgEx(dc, previous.x, previous.y, nullptr);
}

}  // namespace framework::win32
