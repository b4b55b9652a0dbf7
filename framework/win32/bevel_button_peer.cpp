#include "framework/win32/win32_api.h"

#include <commctrl.h>

#include <algorithm>

#include "framework/desktop_bevel_button.h"
#include "framework/win32/control_peer.h"
#include "framework/win32/fonts.h"
#include "framework/win32/peers.h"
#include "framework/win32/text_encoding.h"

namespace framework::win32 {
namespace {

COLORREF Scaled(COLORREF colour, int percent) {
  auto channel = [percent](int value) { return static_cast<BYTE>(std::min(255, value * percent / 100)); };
  return ColorRef(channel(GetRValue(colour)), channel(GetGValue(colour)), channel(GetBValue(colour)));
}
COLORREF Darker(COLORREF colour, int factor) { return Scaled(colour, 10000 / factor); }
COLORREF Lighter(COLORREF colour, int factor) { return Scaled(colour, factor); }

UINT AlignmentFlag(backend::TextAlignment alignment) {
  switch (alignment) {
    case backend::TextAlignment::Left: return DT_LEFT;
    case backend::TextAlignment::Right: return DT_RIGHT;
    default: return DT_CENTER;
  }
}

void Line(HDC dc, COLORREF colour, POINT from, POINT to) {
  SetDCPenColor(dc, colour);
  MoveToEx(dc, from.x, from.y, nullptr);
  LineTo(dc, to.x, to.y);
}

// An owner-drawn button in its own colours: the face (darker while held
// down), light upper and left edges and dark lower and right ones, reversed
// while held down, and the caption centred on the height.
class Win32BevelButtonPeer : public ChildControl<backend::BevelButtonPeer> {
 public:
  explicit Win32BevelButtonPeer(DesktopBevelButton& owner)
      : owner_(owner), font_(DpiOf(Loop().ParkingWindow())) {
    AdoptChild(WC_BUTTONW, BS_OWNERDRAW | WS_TABSTOP);
    font_.GiveTo(Handle(), false);  // for WM_GETFONT
  }

  void SetFont(const FontRequest& font) override {
    font_.Request(font, Dpi());
    font_.GiveTo(Handle(), true);
  }
  void SetCaption(const std::string& caption) override {
    caption_ = Widen(caption);
    SetWindowTextW(Handle(), caption_.c_str());  // also names the button for accessibility tools
  }
  void SetLook(const backend::BevelLook& look) override {
    look_ = look;
    InvalidateRect(Handle(), nullptr, FALSE);
  }

 private:
  std::optional<LRESULT> HandleMessage(HWND, UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
      owner_.RaisePressed();
      return 0;
    }
    if (message == WM_DRAWITEM) {
      Draw(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    }
    return std::nullopt;
  }

  void Draw(const DRAWITEMSTRUCT& item) const {
    HDC dc = item.hDC;
    const RECT face = item.rcItem;
    const bool down = item.itemState & ODS_SELECTED;
    COLORREF fill = look_.face ? ColorRef(*look_.face) : GetSysColor(COLOR_BTNFACE);
    if (down) fill = Darker(fill, 115);
    SetDCBrushColor(dc, fill);
    FillRect(dc, &face, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    const COLORREF light = down ? Darker(fill, 160) : Lighter(fill, 130);
    const COLORREF dark = down ? Lighter(fill, 130) : Darker(fill, 160);
    const HGDIOBJ previousPen = SelectObject(dc, GetStockObject(DC_PEN));
    const LONG right = face.right - 1, bottom = face.bottom - 1;
    Line(dc, light, {face.left, face.top}, {right + 1, face.top});
    Line(dc, light, {face.left, face.top}, {face.left, bottom + 1});
    Line(dc, dark, {face.left, bottom}, {right + 1, bottom});
    Line(dc, dark, {right, face.top}, {right, bottom + 1});
    SelectObject(dc, previousPen);
    const HGDIOBJ previousFont = SelectObject(dc, font_.get());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, look_.caption ? ColorRef(*look_.caption) : GetSysColor(COLOR_BTNTEXT));
    const int textInset = ToPixels(4, Dpi()), focusInset = ToPixels(3, Dpi());
    RECT text{face.left + textInset, face.top, face.right - textInset, face.bottom};
    DrawTextW(dc, caption_.c_str(), static_cast<int>(caption_.size()), &text,
              DT_SINGLELINE | DT_VCENTER | AlignmentFlag(look_.alignment));
    SelectObject(dc, previousFont);
    if (item.itemState & ODS_FOCUS) {
      RECT focus{face.left + focusInset, face.top + focusInset, face.right - focusInset, face.bottom - focusInset};
      DrawFocusRect(dc, &focus);
    }
  }

  void RescaleContent(UINT dpi) override {
    if (font_.Rescale(dpi)) font_.GiveTo(Handle(), true);
  }

  DesktopBevelButton& owner_;
  ControlFont font_;
  std::wstring caption_;
  backend::BevelLook look_;
};

}  // namespace

std::unique_ptr<backend::BevelButtonPeer> NewBevelButtonPeer(DesktopBevelButton& owner) {
  return std::make_unique<Win32BevelButtonPeer>(owner);
}

}  // namespace framework::win32
