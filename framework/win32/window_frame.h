#pragma once

#include "framework/win32/win32_api.h"

namespace framework::win32 {

// The title bar and frame a window's records ask for.
struct FrameRequest {
  bool titleBar = true;
  bool closeButton = true;
  bool minimizeButton = true;
  bool maximizeButton = true;
  bool resizeable = true;
};

struct FrameStyles {
  DWORD style = 0;
  DWORD exStyle = 0;
  bool closeButton = true;  // false: the system menu's Close is taken away
};

// A window that cannot be resized gets a fixed frame and no maximise box.
FrameStyles StylesFor(const FrameRequest& request);

// Sizes count the content area only, in pixels at the window's DPI; these
// add or take away the frame, the title bar and, when the window has one,
// the menu bar, as drawn at that DPI.
SIZE OuterSize(SIZE content, const FrameStyles& styles, bool hasMenu, UINT dpi);
SIZE ContentSize(HWND window);

// In points.
struct ContentLimits {
  SIZE minimum{0, 0};
  SIZE maximum{32000, 32000};
};

// Fills the system's tracking limits from content limits.
void ApplyContentLimits(MINMAXINFO& info, const ContentLimits& limits, const FrameStyles& styles, bool hasMenu,
                        UINT dpi);

}  // namespace framework::win32
