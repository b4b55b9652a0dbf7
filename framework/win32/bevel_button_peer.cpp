/*
 * Implements a bevel button's native peer as an owner-drawn system button. The font, caption and
 * look that come from the core are stored, and then the font is handed to the window or the button
 * is invalidated. The later WM_DRAWITEM paints the face, the four edge lines, the caption and the
 * focus rectangle from that stored state. BN_CLICKED goes to the owning DesktopBevelButton, and
 * DPI changes rescale the font.
 */
#include "framework/win32/win32_api.h"

#include <commctrl.h>

#include "framework/backend/toolkit.h"
#include "framework/controls/desktop_bevel_button.h"
#include "framework/win32/control_peer.h"
#include "framework/win32/fonts.h"
#include "framework/win32/text_encoding.h"

namespace framework::win32 {
namespace {

// Any alignment other than Left or Right is centred.
UINT AlignmentFlag(backend::TextAlignment alignment) {
  switch (alignment) {
    case backend::TextAlignment::Left: return DT_LEFT;
    case backend::TextAlignment::Right: return DT_RIGHT;
    default: return DT_CENTER;
  }
}

// SetDCPenColor only takes effect while the stock DC_PEN is selected, so the caller must select it
// first.
void Line(HDC dc, COLORREF colour, POINT from, POINT to) {
  SetDCPenColor(dc, colour);
  MoveToEx(dc, from.x, from.y, nullptr);
  LineTo(dc, to.x, to.y);
}

// An owner-drawn button in the colours of its look.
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
  Color PlatformFace() const override {
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    return Color::RGB(GetRValue(face), GetGValue(face), GetBValue(face));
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
    // While the system reports the button held (ODS_SELECTED), the held shades are used; otherwise
    // the released ones are.
    const backend::BevelShades& shades = item.itemState & ODS_SELECTED ? look_.held : look_.released;
    SetDCBrushColor(dc, ColorRef(shades.face));
    FillRect(dc, &face, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    const HGDIOBJ previousPen = SelectObject(dc, GetStockObject(DC_PEN));
    // rcItem's right and bottom are exclusive, so right and bottom are the last pixels inside, and
    // LineTo leaves out its end point, hence the +1. For a 40-pixel-wide face at left 0, right is
    // 39 and the top line covers 0..39. The lower-right lines are drawn last, so they take the
    // top-right and bottom-left corners.
    const LONG right = face.right - 1, bottom = face.bottom - 1;
    Line(dc, ColorRef(shades.upperLeft), {face.left, face.top}, {right + 1, face.top});
    Line(dc, ColorRef(shades.upperLeft), {face.left, face.top}, {face.left, bottom + 1});
    Line(dc, ColorRef(shades.lowerRight), {face.left, bottom}, {right + 1, bottom});
    Line(dc, ColorRef(shades.lowerRight), {right, face.top}, {right, bottom + 1});
    SelectObject(dc, previousPen);
    const HGDIOBJ previousFont = SelectObject(dc, font_.get());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, look_.caption ? ColorRef(*look_.caption) : GetSysColor(COLOR_BTNTEXT));
    // captionInset counts in points and is scaled to pixels at the button's DPI; the focus inset
    // is 3 points, which is 5 pixels at 144 DPI.
    const int textInset = ToPixels(static_cast<int>(look_.captionInset), Dpi()), focusInset = ToPixels(3, Dpi());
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
}  // namespace framework::win32

namespace framework::backend {

std::unique_ptr<backend::BevelButtonPeer> NewBevelButtonPeer(DesktopBevelButton& owner) {
  return std::make_unique<win32::Win32BevelButtonPeer>(owner);
}

}  // namespace framework::backend
