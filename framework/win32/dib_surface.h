#pragma once

#include "framework/win32/win32_api.h"

#include <cstdint>
#include <span>

namespace framework::win32 {

// A top-down 32-bit DIB section in a memory DC: the pixels a canvas paints
// into, copied to the screen on WM_PAINT.
class DibSurface {
 public:
  DibSurface() = default;
  ~DibSurface();
  DibSurface(const DibSurface&) = delete;
  DibSurface& operator=(const DibSurface&) = delete;

  // Makes the surface the size given, its pixels black; keeps it when the
  // size is the same. False when the system refuses the memory.
  bool Resize(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  HDC Dc() const { return dc_; }
  // Rows of 0xAARRGGBB values, top row first, no padding.
  std::span<std::uint32_t> Pixels() const;

  // Copies the area (in surface coordinates) to the same place on the target.
  void CopyTo(HDC target, const RECT& area) const;

 private:
  void Release();

  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ previous_ = nullptr;
  std::uint32_t* bits_ = nullptr;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace framework::win32
