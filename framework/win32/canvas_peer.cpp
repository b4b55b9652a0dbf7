#include "framework/win32/win32_api.h"
#include <windowsx.h>

#include <vector>

#include "framework/backend/drawing.h"
#include "framework/backend/toolkit.h"
#include "framework/controls/desktop_canvas.h"
#include "framework/pictures/picture.h"
#include "framework/pictures/picture_surface.h"
#include "framework/win32/control_peer.h"
#include "framework/win32/picture_pixels.h"
#include "framework/win32/pixel_blit.h"
#include "framework/win32/window_classes.h"

namespace framework::win32 {
namespace {

constexpr WPARAM kAnyButton = MK_LBUTTON | MK_RBUTTON | MK_MBUTTON | MK_XBUTTON1 | MK_XBUTTON2;

bool IsPress(UINT message) {
  return message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN ||
         message == WM_XBUTTONDOWN;
}
bool IsRelease(UINT message) {
  return message == WM_LBUTTONUP || message == WM_RBUTTONUP || message == WM_MBUTTONUP || message == WM_XBUTTONUP;
}

// The button a press or release message is about, as its MK_ flag.
WPARAM ButtonOf(UINT message, WPARAM wParam) {
  switch (message) {
    case WM_LBUTTONDOWN: case WM_LBUTTONUP: return MK_LBUTTON;
    case WM_RBUTTONDOWN: case WM_RBUTTONUP: return MK_RBUTTON;
    case WM_MBUTTONDOWN: case WM_MBUTTONUP: return MK_MBUTTON;
    default: return GET_XBUTTON_WPARAM(wParam) == XBUTTON1 ? MK_XBUTTON1 : MK_XBUTTON2;
  }
}

// The areas of the region, in pixels.
std::vector<RECT> AreasOf(HRGN region) {
  std::vector<RECT> areas;
  const DWORD size = GetRegionData(region, 0, nullptr);
  if (!size) return areas;
  std::vector<char> buffer(size);
  auto* data = reinterpret_cast<RGNDATA*>(buffer.data());
  if (!GetRegionData(region, size, data)) return areas;
  const auto* rects = reinterpret_cast<const RECT*>(data->Buffer);
  areas.assign(rects, rects + data->rdh.nCount);
  return areas;
}

// The canvas paints into a picture of its own size in points through the
// core's drawing surface, and the picture is copied to the screen,
// stretched to the canvas's pixels and smoothed at a DPI above 96. The system
// merges pointer movements by itself: WM_MOUSEMOVE carries the latest
// position whenever the thread comes to read its input, so moves that came
// while the program was busy drawing are not delivered one by one.
class Win32CanvasPeer : public ChildControl<backend::CanvasPeer> {
 public:
  explicit Win32CanvasPeer(DesktopCanvas& owner) : owner_(owner) { CreateChild(kCanvasClass, WS_CLIPCHILDREN); }

  void Refresh(bool immediately) override {
    stale_ = true;
    ChildControl::Refresh(immediately);
  }

 private:
  std::optional<LRESULT> HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_MOUSEMOVE) return Move(wParam, lParam);
    if (IsPress(message)) return Press(window, message, wParam, lParam);
    if (IsRelease(message)) return Release(message, wParam, lParam);
    switch (message) {
      case WM_CHAR:
        return PassCharacterToWindow(window, wParam, lParam);
      case WM_CAPTURECHANGED:
        pressed_ = false;
        return 0;
      case WM_PAINT:
        Paint(window);
        return 0;
      case WM_PRINTCLIENT:
        PrintTo(reinterpret_cast<HDC>(wParam));
        return 0;
      case WM_ERASEBKGND:
        return 1;
      case WM_SIZE:
        stale_ = true;
        return 0;
      default:
        return ForwardToChild(message, wParam, lParam);
    }
  }

  // Windows also sends WM_MOUSEMOVE when nothing moved: after the capture
  // changes, or a window appears or goes under the pointer. Such a move
  // repeats the last position and buttons, and is no movement.
  std::optional<LRESULT> Move(WPARAM wParam, LPARAM lParam) {
    const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    const WPARAM buttons = wParam & kAnyButton;
    if (Remember(at, buttons)) owner_.PointerMoved(InPoints(at.x), InPoints(at.y), buttons != 0);
    return 0;
  }

  // Only the first button pressed counts, by the buttons the message says
  // are down: a release that went elsewhere does not block later presses.
  // The canvas keeps the pointer until the last button is released.
  std::optional<LRESULT> Press(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    Remember(at, wParam & kAnyButton);
    if ((wParam & kAnyButton) != ButtonOf(message, wParam)) return 0;
    pressed_ = true;
    SetCapture(window);
    FocusOnClick();
    owner_.PointerPressed(InPoints(at.x), InPoints(at.y));
    return 0;
  }

  std::optional<LRESULT> Release(UINT, WPARAM wParam, LPARAM lParam) {
    const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    Remember(at, wParam & kAnyButton);
    if (!pressed_ || (wParam & kAnyButton) != 0) return 0;
    pressed_ = false;
    ReleaseCapture();
    owner_.PointerReleased(InPoints(at.x), InPoints(at.y));
    return 0;
  }

  // Notes where the pointer is; false when that is where it was.
  bool Remember(POINT at, WPARAM buttons) {
    const bool same = last_ && last_->at.x == at.x && last_->at.y == at.y && last_->buttons == buttons;
    last_ = LastPointer{at, buttons};
    return !same;
  }

  // The canvas's size in pixels.
  SIZE Pixels() const {
    RECT client{};
    GetClientRect(Handle(), &client);
    return {client.right, client.bottom};
  }

  void Render(const std::vector<RECT>& pixelAreas) {
    const UINT dpi = Dpi();
    const SIZE pixels = Pixels(), points = ToPoints(pixels, dpi);
    if (points.cx <= 0 || points.cy <= 0) return;
    std::vector<Rect> areas;
    for (const RECT& area : pixelAreas) areas.push_back(CoveredPoints(area, dpi));
    if (!picture_ || picture_->Width() != points.cx || picture_->Height() != points.cy) {
      surface_.reset();
      picture_ = std::make_unique<Picture>(points.cx, points.cy);
      surface_ = std::make_unique<PictureSurface>(*picture_);
      areas = {{0, 0, points.cx, points.cy}};
    }
    stale_ = false;
    owner_.Paint(*surface_, points.cx, points.cy, areas);
  }

  void Show(HDC dc, const RECT& area) const {
    if (!picture_) return;
    CopyStretchedPixels(dc, PixelsOf(*picture_), static_cast<int>(picture_->Width()),
                        static_cast<int>(picture_->Height()), Pixels(), area);
  }

  void Paint(HWND window) {
    HRGN update = CreateRectRgn(0, 0, 0, 0);
    GetUpdateRgn(window, update, FALSE);
    const std::vector<RECT> areas = AreasOf(update);
    DeleteObject(update);
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    Render(areas);
    Show(dc, paint.rcPaint);
    EndPaint(window, &paint);
  }

  // A label lying on the canvas paints what the canvas shows beneath it.
  void PrintTo(HDC dc) {
    const RECT client{0, 0, Pixels().cx, Pixels().cy};
    if (stale_ || !picture_) Render({client});
    Show(dc, client);
  }

  DesktopCanvas& owner_;
  std::unique_ptr<Picture> picture_;
  std::unique_ptr<backend::DrawingSurface> surface_;
  struct LastPointer {
    POINT at;
    WPARAM buttons;
  };
  std::optional<LastPointer> last_;
  bool pressed_ = false;
  bool stale_ = true;
};

}  // namespace
}  // namespace framework::win32

namespace framework::backend {

std::unique_ptr<backend::CanvasPeer> NewCanvasPeer(DesktopCanvas& owner) {
  return std::make_unique<win32::Win32CanvasPeer>(owner);
}

}  // namespace framework::backend
