/*
 * Turns a window's frame request into Win32 style bits, and converts between content and outer
 * window sizes at a given DPI. ApplyContentLimits builds on OuterSize, so the system's tracking
 * limits bound the content area rather than the whole window.
 */
#include "framework/win32/window_frame.h"

#include "framework/win32/dpi.h"

namespace framework::win32 {

FrameStyles StylesFor(const FrameRequest& request) {
  FrameStyles styles;
  styles.style = WS_CLIPCHILDREN;
  if (request.titleBar) {
    styles.style |= WS_CAPTION;
    if (request.closeButton || request.minimizeButton || request.maximizeButton) styles.style |= WS_SYSMENU;
    if (request.minimizeButton) styles.style |= WS_MINIMIZEBOX;
    if (request.maximizeButton && request.resizeable) styles.style |= WS_MAXIMIZEBOX;
  } else {
    // Without a title bar the window is a popup. A fixed one gets a thin border, while a
    // resizeable one gets the thick frame added below.
    styles.style |= WS_POPUP | (request.resizeable ? 0 : WS_BORDER);
  }
  if (request.resizeable) styles.style |= WS_THICKFRAME;
  styles.closeButton = request.closeButton;
  return styles;
}

SIZE OuterSize(SIZE content, const FrameStyles& styles, bool hasMenu, UINT dpi) {
  RECT frame{0, 0, content.cx, content.cy};
  AdjustWindowRectExForDpi(&frame, styles.style, hasMenu, styles.exStyle, dpi);
  return {frame.right - frame.left, frame.bottom - frame.top};
}

SIZE ContentSize(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  // A client rectangle's origin is 0,0, so its right and bottom are the width and height.
  return {client.right, client.bottom};
}

void ApplyContentLimits(MINMAXINFO& info, const ContentLimits& limits, const FrameStyles& styles, bool hasMenu,
                        UINT dpi) {
  const SIZE smallest = OuterSize(ToPixels(limits.minimum, dpi), styles, hasMenu, dpi);
  const SIZE largest = OuterSize(ToPixels(limits.maximum, dpi), styles, hasMenu, dpi);
  info.ptMinTrackSize = {smallest.cx, smallest.cy};
  info.ptMaxTrackSize = {largest.cx, largest.cy};
}

}  // namespace framework::win32
