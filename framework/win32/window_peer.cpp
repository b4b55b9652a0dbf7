#include "framework/win32/window_peer.h"

#include <algorithm>

#include "framework/controls/desktop_window.h"
#include "framework/win32/control_peer.h"
#include "framework/win32/dpi.h"
#include "framework/win32/keyboard_routing.h"
#include "framework/win32/text_encoding.h"
#include "framework/win32/window_classes.h"

namespace framework::win32 {
namespace {

// The core gives sizes within the limit the toolkit states.
LONG ToExtent(std::int64_t value) { return static_cast<LONG>(value); }

}  // namespace

Win32WindowPeer::Win32WindowPeer(DesktopWindow& owner) : owner_(owner) {
  Create(kTopLevelClass, 0, StylesFor(frame_).style, nullptr);
  RegisterTopLevel(Handle());
  menuBar_ = std::make_unique<Win32MenuBarPeer>(owner, Handle(), *this);
  SetContentSize(content_.cx, content_.cy);
  reported_ = content_;
  reporting_ = true;
}

// The core may be taking the window apart already: removing the menu bar
// changes the content size, which it must not hear of.
Win32WindowPeer::~Win32WindowPeer() {
  reporting_ = false;
  DetachTarget(Handle());
  menuBar_.reset();
  UnregisterTopLevel(Handle());
}

void Win32WindowPeer::SetTitle(const std::string& title) { SetWindowTextW(Handle(), Widen(title).c_str()); }

// The frame for the content size in points, at the DPI given.
SIZE Win32WindowPeer::FrameSize(UINT dpi) const {
  return OuterSize(ToPixels(content_, dpi), StylesFor(frame_), menuBar_->HasMenu(), dpi);
}

void Win32WindowPeer::SetContentSize(std::int64_t width, std::int64_t height) {
  content_ = {ToExtent(width), ToExtent(height)};
  const SIZE outer = FrameSize(DpiOf(Handle()));
  SetWindowPos(Handle(), nullptr, 0, 0, outer.cx, outer.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  ReportSize();
}

void Win32WindowPeer::MenuBarChanged() {
  const SIZE outer = FrameSize(DpiOf(Handle()));
  SetWindowPos(Handle(), nullptr, 0, 0, outer.cx, outer.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  reporting_ = true;
  ReportSize();
}

// The limits on the frame assume a menu bar of one line; a narrow window
// whose menu bar wraps onto more lines grows until its content area is
// within them again.
void Win32WindowPeer::KeepContentWithinLimits() {
  const UINT dpi = DpiOf(Handle());
  const SIZE size = ContentSize(Handle());
  const SIZE minimum = ToPixels(limits_.minimum, dpi), maximum = ToPixels(limits_.maximum, dpi);
  const LONG dw = std::clamp(size.cx, minimum.cx, maximum.cx) - size.cx;
  const LONG dh = std::clamp(size.cy, minimum.cy, maximum.cy) - size.cy;
  if (dw == 0 && dh == 0) return;
  RECT frame{};
  GetWindowRect(Handle(), &frame);
  SetWindowPos(Handle(), nullptr, 0, 0, frame.right - frame.left + dw, frame.bottom - frame.top + dh,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32WindowPeer::SetContentLimits(std::int64_t minimumWidth, std::int64_t minimumHeight,
                                       std::int64_t maximumWidth, std::int64_t maximumHeight) {
  limits_ = {{ToExtent(minimumWidth), ToExtent(minimumHeight)}, {ToExtent(maximumWidth), ToExtent(maximumHeight)}};
}

void Win32WindowPeer::SetResizeable(bool resizeable) {
  frame_.resizeable = resizeable;
  ApplyStyles();
}

void Win32WindowPeer::SetFrame(const backend::WindowFrame& frame) {
  frame_.closeButton = frame.closeButton;
  frame_.maximizeButton = frame.maximizeButton;
  frame_.minimizeButton = frame.minimizeButton;
  frame_.titleBar = frame.titleBar;
  ApplyStyles();
}

// The content area keeps its size when the frame changes.
void Win32WindowPeer::ApplyStyles() {
  const FrameStyles styles = StylesFor(frame_);
  const LONG_PTR visible = GetWindowLongPtrW(Handle(), GWL_STYLE) & WS_VISIBLE;
  SetWindowLongPtrW(Handle(), GWL_STYLE, static_cast<LONG_PTR>(styles.style) | visible);
  if (HMENU system = GetSystemMenu(Handle(), FALSE))
    EnableMenuItem(system, SC_CLOSE, MF_BYCOMMAND | (styles.closeButton ? MF_ENABLED : MF_GRAYED));
  const SIZE outer = FrameSize(DpiOf(Handle()));
  SetWindowPos(Handle(), nullptr, 0, 0, outer.cx, outer.cy,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void Win32WindowPeer::SetFullScreen(bool fullScreen) {
  if (fullScreen == beforeFullScreen_.has_value()) return;
  if (!fullScreen) {
    ApplyStyles();
    SetWindowPlacement(Handle(), &*beforeFullScreen_);
    beforeFullScreen_.reset();
    return;
  }
  WINDOWPLACEMENT placement{};
  placement.length = sizeof placement;
  GetWindowPlacement(Handle(), &placement);
  beforeFullScreen_ = placement;
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(Handle(), MONITOR_DEFAULTTOPRIMARY), &monitor);
  const LONG_PTR visible = GetWindowLongPtrW(Handle(), GWL_STYLE) & WS_VISIBLE;
  SetWindowLongPtrW(Handle(), GWL_STYLE, WS_POPUP | WS_CLIPCHILDREN | visible);
  const RECT& area = monitor.rcMonitor;
  SetWindowPos(Handle(), HWND_TOP, area.left, area.top, area.right - area.left, area.bottom - area.top,
               SWP_FRAMECHANGED | SWP_NOACTIVATE);
}

void Win32WindowPeer::SetBackground(std::optional<Color> color) {
  background_ = color ? std::optional(ColorRef(*color)) : std::nullopt;
  InvalidateRect(Handle(), nullptr, TRUE);
}

void Win32WindowPeer::CentreOnScreen() {
  RECT work{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  RECT frame{};
  GetWindowRect(Handle(), &frame);
  const LONG width = frame.right - frame.left, height = frame.bottom - frame.top;
  SetWindowPos(Handle(), nullptr, work.left + (work.right - work.left - width) / 2,
               work.top + (work.bottom - work.top - height) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32WindowPeer::Show() {
  shownOnScreen_ = false;
  ShowWindow(Handle(), SW_SHOW);
  SetForegroundWindow(Handle());
  const HWND first = GetNextDlgTabItem(Handle(), nullptr, FALSE);
  SetFocus(first ? first : Handle());
}

void Win32WindowPeer::Hide() {
  shownOnScreen_ = false;
  ShowWindow(Handle(), SW_HIDE);
}

// The dialog keys visit the children in their z-order, from the top down:
// each control in turn goes to the bottom, below those before it. WS_TABSTOP
// comes from the control's focus rule.
void Win32WindowPeer::SetTabOrder(const std::vector<backend::ControlPeer*>& controls) {
  for (backend::ControlPeer* control : controls)
    SetWindowPos(HandleOf(*control), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void Win32WindowPeer::FillBackground(HDC dc, const RECT& area) const {
  if (background_) {
    SetDCBrushColor(dc, *background_);
    FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
  } else {
    FillRect(dc, &area, GetSysColorBrush(COLOR_BTNFACE));
  }
}

// The program sees the content size in points: a new DPI that keeps it
// is no resize.
void Win32WindowPeer::ReportSize() {
  const SIZE size = ToPoints(ContentSize(Handle()), DpiOf(Handle()));
  if (!reporting_ || IsIconic(Handle()) || (size.cx == reported_.cx && size.cy == reported_.cy)) return;
  content_ = size;
  reported_ = size;
  owner_.ContentResized(size.cx, size.cy);
}

// On a monitor of another scale the window takes the place Windows
// suggests, which keeps its content size in points (WM_GETDPISCALEDSIZE),
// and its controls and their fonts are made again at the new DPI.
void Win32WindowPeer::MoveToNewDpi(const RECT& suggested) {
  SetWindowPos(Handle(), nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
               suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
  RescaleControlsOn(Handle());
  InvalidateRect(Handle(), nullptr, TRUE);
}

// A key with a text reaches the window as characters; one outside the basic
// plane comes as two halves.
std::optional<LRESULT> Win32WindowPeer::HandleKeyText(WPARAM character) {
  const auto unit = static_cast<wchar_t>(character);
  if (IS_HIGH_SURROGATE(unit)) {
    pendingHighSurrogate_ = unit;
    return 0;
  }
  std::wstring text(1, unit);
  if (IS_LOW_SURROGATE(unit) && pendingHighSurrogate_) text.insert(text.begin(), pendingHighSurrogate_);
  pendingHighSurrogate_ = 0;
  if (owner_.RaiseKeyDown(Narrow(text))) return 0;
  return std::nullopt;
}

namespace {

bool IsButtonOfType(HWND window, LONG_PTR type) {
  wchar_t className[16]{};
  GetClassNameW(window, className, 16);
  return lstrcmpiW(className, L"Button") == 0 && (GetWindowLongPtrW(window, GWL_STYLE) & BS_TYPEMASK) == type;
}

}  // namespace

// Enter presses the button that has the focus, else the default push button,
// as in a dialog (see the dialog keys).
LRESULT Win32WindowPeer::DefaultButton() const {
  const HWND focus = GetFocus();
  if (focus && GetParent(focus) == Handle() &&
      (IsButtonOfType(focus, BS_PUSHBUTTON) || IsButtonOfType(focus, BS_DEFPUSHBUTTON) ||
       IsButtonOfType(focus, BS_OWNERDRAW)))
    return MAKELONG(GetDlgCtrlID(focus), DC_HASDEFID);
  for (HWND child = GetWindow(Handle(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    if (IsButtonOfType(child, BS_DEFPUSHBUTTON) && IsWindowVisible(child))
      return MAKELONG(GetDlgCtrlID(child), DC_HASDEFID);
  return 0;
}

std::optional<LRESULT> Win32WindowPeer::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SIZE:
      if (wParam == SIZE_RESTORED) KeepContentWithinLimits();
      ReportSize();
      return 0;
    case WM_GETMINMAXINFO:
      ApplyContentLimits(*reinterpret_cast<MINMAXINFO*>(lParam), limits_, StylesFor(frame_), menuBar_->HasMenu(),
                         DpiOf(window));
      return 0;
    case WM_GETDPISCALEDSIZE:
      *reinterpret_cast<SIZE*>(lParam) = FrameSize(static_cast<UINT>(wParam));
      return TRUE;
    case WM_DPICHANGED:
      MoveToNewDpi(*reinterpret_cast<const RECT*>(lParam));
      return 0;
    case WM_CLOSE:
      owner_.RaiseClosing();  // the core lets go of the window, which goes out of sight
      ShowWindow(window, SW_HIDE);
      return 0;
    case WM_CHAR:
      return HandleKeyText(wParam);
    case WM_GETDLGCODE:
      return DLGC_WANTALLKEYS | DLGC_WANTCHARS;
    case DM_GETDEFID:
      return DefaultButton();
    case WM_NEXTDLGCTL: {
      const HWND next = lParam ? reinterpret_cast<HWND>(wParam) : GetNextDlgTabItem(window, GetFocus(), wParam != 0);
      if (next) SetFocus(next);
      return 0;
    }
    case WM_INITMENUPOPUP:
      menuBar_->RefreshEnabling();
      return 0;
    case WM_COMMAND:
      if (lParam == 0 && menuBar_->RunCommand(LOWORD(wParam))) return 0;
      return ForwardToChild(message, wParam, lParam);
    case WM_ERASEBKGND: {
      RECT area{};
      GetClientRect(window, &area);
      FillBackground(reinterpret_cast<HDC>(wParam), area);
      return 1;
    }
    case WM_PRINTCLIENT: {
      RECT area{};
      GetClientRect(window, &area);
      FillBackground(reinterpret_cast<HDC>(wParam), area);
      return 0;
    }
    case WM_PAINT: {
      PAINTSTRUCT paint;
      BeginPaint(window, &paint);
      EndPaint(window, &paint);
      shownOnScreen_ = true;
      return 0;
    }
    case WM_DRAWITEM:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      return ForwardToChild(message, wParam, lParam);
    default:
      return std::nullopt;
  }
}

}  // namespace framework::win32
