#pragma once

// What the Win32 program tests read off the native windows and their pictures.

#include <windows.h>

#include <cstdint>

#include "framework/pictures/picture.h"

namespace win32_test {

inline SIZE ClientSize(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  return {client.right, client.bottom};
}

inline bool IsBlack(std::uint32_t pixel) { return (pixel & 0x00FFFFFF) == 0; }

// How many pixels of the area are not black.
inline int Lit(const framework::Picture& shot, int left, int top, int width, int height) {
  int lit = 0;
  for (int y = top; y < top + height; ++y)
    for (int x = left; x < left + width; ++x) lit += !IsBlack(shot.Pixel(x, y));
  return lit;
}

}  // namespace win32_test
