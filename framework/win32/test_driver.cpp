#include "framework/win32/win32_api.h"

#include <commctrl.h>

#include <cstring>
#include <map>

#include "framework/backend/test_driver.h"
#include "framework/pictures/picture.h"
#include "framework/win32/control_peer.h"
#include "framework/win32/dib_surface.h"
#include "framework/win32/dpi.h"
#include "framework/win32/event_loop.h"
#include "framework/win32/picture_pixels.h"
#include "framework/win32/text_encoding.h"
#include "framework/win32/window_peer.h"

namespace framework::win32 {
namespace {

// Native input for tests: the messages the system would post for the user's
// keys, pointer and clicks, delivered through the real message loop.
class Win32TestDriver : public backend::TestDriver {
 public:
  void ProcessPendingEvents() override;
  bool WaitUntilShown(backend::WindowPeer& window) override;
  bool IsShown(backend::WindowPeer& window) override;
  void PressKey(backend::WindowPeer& window, const std::string& text) override;
  bool HasFocus(backend::ControlPeer& control) override;
  void TypeText(backend::ControlPeer& control, const std::string& text) override;
  void PointerMove(backend::ControlPeer& control, std::int64_t x, std::int64_t y, bool buttonHeld) override;
  void PointerPress(backend::ControlPeer& control, std::int64_t x, std::int64_t y) override;
  void PointerRelease(backend::ControlPeer& control, std::int64_t x, std::int64_t y) override;
  void Click(backend::ControlPeer& control) override;
  bool ChooseMenuItem(backend::WindowPeer& window, const std::string& itemName) override;
  void ResizeContent(backend::WindowPeer& window, std::int64_t width, std::int64_t height) override;
  void CloseByUser(backend::WindowPeer& window) override;
  int PaintCount(backend::ControlPeer& control) override;
  Ref<Picture> Grab(backend::ControlPeer& control) override;
};

constexpr UINT_PTR kPaintCounterId = 0x5041;

// The WM_PAINT messages of each window watched so far.
std::map<HWND, int>& PaintCounts() {
  static std::map<HWND, int> counts;
  return counts;
}

LRESULT CALLBACK CountPaints(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
  if (message == WM_PAINT) ++PaintCounts()[window];
  if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(window, &CountPaints, kPaintCounterId);
    PaintCounts().erase(window);
  }
  return DefSubclassProc(window, message, wParam, lParam);
}

constexpr ULONGLONG kShowTimeLimitMs = 10000;

LPARAM PointAt(std::int64_t x, std::int64_t y) {
  return MAKELPARAM(static_cast<short>(x), static_cast<short>(y));
}

// The window the system would deliver the pointer to: from the top-level
// window down, the deepest visible child under the point that does not let
// the pointer through (one that does hands it to its parent).
HWND TargetAt(HWND control, POINT& point) {
  const HWND root = GetAncestor(control, GA_ROOT);
  MapWindowPoints(control, root, &point, 1);
  control = root;
  for (;;) {
    HWND child = ChildWindowFromPointEx(control, point, CWP_SKIPINVISIBLE | CWP_SKIPDISABLED);
    if (!child || child == control) return control;
    POINT screen = point;
    ClientToScreen(control, &screen);
    if (SendMessageW(child, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y)) == HTTRANSPARENT) return control;
    MapWindowPoints(control, child, &point, 1);
    control = child;
  }
}

// The real pointer waits in the screen's lower right corner, away from the
// program's windows: Windows sends its own WM_MOUSEMOVE where the real
// pointer is whenever the capture or the windows under it change, and those
// must not mix with the input a test sends.
// Reading the pointer's position asks the display for it, so what the real
// pointer did before (a window appearing under it) has arrived by then and
// is delivered here, ahead of the test's own input.
void ParkRealPointer() {
  const POINT corner{GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1};
  POINT now{};
  if (!GetCursorPos(&now) || now.x != corner.x || now.y != corner.y) {
    SetCursorPos(corner.x, corner.y);
    GetCursorPos(&now);
  }
  Loop().DeliverPending();
}

// Pointer messages go where the system sends them: to the window that
// holds the capture, else to the window under the pointer. The position is
// in points, as the program sees it.
void SendPointer(backend::ControlPeer& control, UINT message, WPARAM buttons, std::int64_t x, std::int64_t y) {
  ParkRealPointer();
  HWND target = HandleOf(control);
  const UINT dpi = DpiOf(target);
  POINT point{ToPixels(x, dpi), ToPixels(y, dpi)};
  if (HWND capture = GetCapture())
    MapWindowPoints(target, capture, &point, 1), target = capture;
  else
    target = TargetAt(target, point);
  PostMessageW(target, message, buttons, PointAt(point.x, point.y));
  Loop().DeliverPending();
}

// Paints the whole window, frame and scroll bars too, and above it each
// visible child from the bottom of the z-order up, each at its own place:
// what WM_PRINT's PRF_CHILDREN does on Windows (Wine leaves children out).
void PrintWithChildren(HWND window, HDC dc) {
  SendMessageW(window, WM_PRINT, reinterpret_cast<WPARAM>(dc), PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND);
  RECT outer{};
  GetWindowRect(window, &outer);
  const HWND top = GetWindow(window, GW_CHILD);
  for (HWND child = top ? GetWindow(top, GW_HWNDLAST) : nullptr; child; child = GetWindow(child, GW_HWNDPREV)) {
    if (!IsWindowVisible(child)) continue;
    RECT place{};
    GetWindowRect(child, &place);
    POINT previous{};
    OffsetViewportOrgEx(dc, place.left - outer.left, place.top - outer.top, &previous);
    PrintWithChildren(child, dc);
    SetViewportOrgEx(dc, previous.x, previous.y, nullptr);
  }
}

Win32WindowPeer& NativeOf(backend::WindowPeer& window) { return dynamic_cast<Win32WindowPeer&>(window); }

}  // namespace

void Win32TestDriver::ProcessPendingEvents() { Loop().DeliverPending(); }

bool Win32TestDriver::WaitUntilShown(backend::WindowPeer& window) {
  Win32WindowPeer& native = NativeOf(window);
  const ULONGLONG deadline = GetTickCount64() + kShowTimeLimitMs;
  for (;;) {
    Loop().DeliverPending();
    if (IsWindowVisible(native.Handle()) && native.ShownOnScreen()) {
      ParkRealPointer();
      return true;
    }
    const ULONGLONG now = GetTickCount64();
    if (now >= deadline) return false;
    Loop().WaitForMessage(static_cast<DWORD>(deadline - now));
  }
}

// A key with a text reaches a window as the characters the keyboard layout
// made of it; the key messages themselves would be turned into characters
// again, by the keyboard's present state rather than the text's.
// Tab is the key itself, which the dialog keys turn into a move of the
// focus, or the control that wants it into a character.
void Win32TestDriver::PressKey(backend::WindowPeer& window, const std::string& text) {
  HWND target = HandleOf(window);
  if (HWND focus = GetFocus(); focus && GetAncestor(focus, GA_ROOT) == target) target = focus;
  if (text == "\t") {
    const LPARAM scanCode = static_cast<LPARAM>(MapVirtualKeyW(VK_TAB, MAPVK_VK_TO_VSC)) << 16;
    PostMessageW(target, WM_KEYDOWN, VK_TAB, scanCode | 1);
    PostMessageW(target, WM_KEYUP, VK_TAB, scanCode | 1 | (LPARAM{3} << 30));
  } else {
    for (wchar_t unit : Widen(text)) PostMessageW(target, WM_CHAR, unit, 1);
  }
  Loop().DeliverPending();
}

bool Win32TestDriver::HasFocus(backend::ControlPeer& control) {
  Loop().DeliverPending();
  const HWND focus = GetFocus();
  return focus && focus == HandleOf(control);
}

bool Win32TestDriver::IsShown(backend::WindowPeer& window) {
  Loop().DeliverPending();
  return IsWindowVisible(HandleOf(window));
}

// The control takes the focus and the caret goes to the start of its text;
// a line end is the Enter key, which an edit control types as CR LF.
void Win32TestDriver::TypeText(backend::ControlPeer& control, const std::string& text) {
  const HWND target = HandleOf(control);
  SetFocus(target);
  SendMessageW(target, EM_SETSEL, 0, 0);
  for (wchar_t unit : Widen(text)) {
    if (unit == L'\r') continue;
    PostMessageW(target, WM_CHAR, unit == L'\n' ? L'\r' : unit, 1);
  }
  Loop().DeliverPending();
}

void Win32TestDriver::PointerMove(backend::ControlPeer& control, std::int64_t x, std::int64_t y, bool buttonHeld) {
  SendPointer(control, WM_MOUSEMOVE, buttonHeld ? MK_LBUTTON : 0, x, y);
}

void Win32TestDriver::PointerPress(backend::ControlPeer& control, std::int64_t x, std::int64_t y) {
  SendPointer(control, WM_LBUTTONDOWN, MK_LBUTTON, x, y);
}

void Win32TestDriver::PointerRelease(backend::ControlPeer& control, std::int64_t x, std::int64_t y) {
  SendPointer(control, WM_LBUTTONUP, 0, x, y);
}

// Press and release reach the button one right after the other, as
// BM_CLICK sends them: nothing from elsewhere (another program taking the
// focus) can come between them and cancel the click.
void Win32TestDriver::Click(backend::ControlPeer& control) {
  ParkRealPointer();
  RECT area{};
  GetClientRect(HandleOf(control), &area);
  POINT point{area.right / 2, area.bottom / 2};
  const HWND target = TargetAt(HandleOf(control), point);
  SendMessageW(target, WM_LBUTTONDOWN, MK_LBUTTON, PointAt(point.x, point.y));
  SendMessageW(target, WM_LBUTTONUP, 0, PointAt(point.x, point.y));
  Loop().DeliverPending();
}

bool Win32TestDriver::ChooseMenuItem(backend::WindowPeer& window, const std::string& itemName) {
  Win32WindowPeer& native = NativeOf(window);
  Win32MenuBarPeer& bar = native.NativeMenuBar();
  bar.RefreshEnabling();
  const auto command = bar.ShownCommandOf(itemName);
  if (!command || !bar.IsCommandEnabled(*command)) return false;
  PostMessageW(native.Handle(), WM_COMMAND, MAKEWPARAM(*command, 0), 0);
  Loop().DeliverPending();
  return true;
}

// Drags the frame by what the content area still lacks; a menu bar that
// wraps onto more or fewer lines at the new width takes a second step, as it
// would take the user a second look.
void Win32TestDriver::ResizeContent(backend::WindowPeer& window, std::int64_t width, std::int64_t height) {
  const HWND handle = HandleOf(window);
  const SIZE wanted{ToPixels(width, DpiOf(handle)), ToPixels(height, DpiOf(handle))};
  for (int step = 0; step < 3; ++step) {
    RECT frame{}, client{};
    GetWindowRect(handle, &frame);
    GetClientRect(handle, &client);
    const LONG dw = wanted.cx - client.right, dh = wanted.cy - client.bottom;
    if (dw == 0 && dh == 0) break;
    SetWindowPos(handle, nullptr, 0, 0, frame.right - frame.left + dw, frame.bottom - frame.top + dh,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT after{};
    GetWindowRect(handle, &after);
    if (EqualRect(&after, &frame)) break;  // held at a limit
  }
  Loop().DeliverPending();
}

void Win32TestDriver::CloseByUser(backend::WindowPeer& window) {
  PostMessageW(HandleOf(window), WM_SYSCOMMAND, SC_CLOSE, 0);
  Loop().DeliverPending();
}

int Win32TestDriver::PaintCount(backend::ControlPeer& control) {
  const HWND handle = HandleOf(control);
  if (!PaintCounts().contains(handle)) {
    PaintCounts()[handle] = 0;
    SetWindowSubclass(handle, &CountPaints, kPaintCounterId, 0);
  }
  return PaintCounts()[handle];
}

// The control and everything on it, painted the way the screen shows it, in
// the screen's pixels.
Ref<Picture> Win32TestDriver::Grab(backend::ControlPeer& control) {
  const HWND handle = HandleOf(control);
  Loop().DeliverPending();
  RECT place{};
  GetWindowRect(handle, &place);
  const LONG width = place.right - place.left, height = place.bottom - place.top;
  DibSurface surface;
  if (width <= 0 || height <= 0 || !surface.Resize(width, height)) return nullptr;
  PrintWithChildren(handle, surface.Dc());
  GdiFlush();
  auto picture = std::make_shared<Picture>(width, height);
  std::span<std::uint32_t> pixels = PixelsOf(*picture);
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = surface.Pixels()[i] | 0xFF000000u;  // GDI leaves alpha 0
  return picture;
}

}  // namespace framework::win32

namespace framework::backend {

TestDriver& ActiveTestDriver() {
  static win32::Win32TestDriver driver;
  return driver;
}

}  // namespace framework::backend
