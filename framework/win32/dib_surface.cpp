/*
 * Owns a 32-bit top-down DIB section selected into its own memory DC. Resize rebuilds both the
 * bitmap and the DC, Pixels exposes the bits for direct writes, and CopyTo blits an area to a
 * target DC.
 */
#include "framework/win32/dib_surface.h"

namespace framework::win32 {

DibSurface::~DibSurface() { Release(); }

void DibSurface::Release() {
  if (dc_) {
    // The original object is selected back in before the DC is deleted, so the DIB is no longer
    // selected when it is deleted below.
    SelectObject(dc_, previous_);
    DeleteDC(dc_);
  }
  if (bitmap_) DeleteObject(bitmap_);
  dc_ = nullptr;
  bitmap_ = nullptr;
  bits_ = nullptr;
  width_ = height_ = 0;
}

bool DibSurface::Resize(int width, int height) {
  if (width == width_ && height == height_ && bitmap_) return true;
  Release();
  // A width or height of 0 or less leaves the surface released, with no DC, and still reports
  // success.
  if (width <= 0 || height <= 0) return true;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!bitmap_) return false;
  dc_ = CreateCompatibleDC(nullptr);
  previous_ = SelectObject(dc_, bitmap_);
  bits_ = static_cast<std::uint32_t*>(bits);
  width_ = width;
  height_ = height;
  return true;
}

std::span<std::uint32_t> DibSurface::Pixels() const {
  return {bits_, static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)};
}

void DibSurface::CopyTo(HDC target, const RECT& area) const {
  if (!dc_) return;
  GdiFlush();  // drawing through the pointer must be complete, and GDI's too
  BitBlt(target, area.left, area.top, area.right - area.left, area.bottom - area.top, dc_, area.left, area.top,
         SRCCOPY);
}

}  // namespace framework::win32
