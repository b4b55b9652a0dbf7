/*
 * Draws a label's text itself instead of using a native static control. Each setter stores its
 * value and invalidates the label, and Draw renders everything into an off-screen bitmap: first
 * the parent's painting beneath, then the text in the chosen font, colour, alignment and wrapping.
 * ControlFont keeps the font at the label's DPI, and RescaleContent remakes it when that DPI
 * changes. Hit testing lets the pointer through unless SetTakesPointer asked otherwise.
 */
#include <algorithm>

#include "framework/backend/toolkit.h"
#include "framework/controls/desktop_label.h"
#include "framework/win32/drawn_control.h"
#include "framework/win32/fonts.h"
#include "framework/win32/line_ends.h"
#include "framework/win32/pixel_blit.h"
#include "framework/win32/text_encoding.h"
#include "framework/win32/window_classes.h"

namespace framework::win32 {
namespace {

// Left, and any other value, gives DT_LEFT.
UINT AlignmentFlag(backend::TextAlignment alignment) {
  switch (alignment) {
    case backend::TextAlignment::Centre: return DT_CENTER;
    case backend::TextAlignment::Right: return DT_RIGHT;
    default: return DT_LEFT;
  }
}

// A label draws its text over whatever lies beneath it, the canvas's
// painting included, and lets the pointer through to it unless it takes
// presses itself.
class Win32LabelPeer : public DrawnControl<backend::LabelPeer, DesktopLabel> {
 public:
  // The font is made at the parking window's DPI before the label is placed; RescaleContent
  // remakes it when the DPI differs.
  explicit Win32LabelPeer(DesktopLabel& owner) : DrawnControl(owner), font_(DpiOf(Loop().ParkingWindow())) {
    CreateChild(kLabelClass, 0);
  }

  void SetFont(const FontRequest& font) override {
    font_.Request(font, Dpi());
    InvalidateRect(Handle(), nullptr, FALSE);
  }
  void SetText(const std::string& text) override {
    text_ = Widen(WithWindowsLineEnds(text));
    SetWindowTextW(Handle(), text_.c_str());  // also names the label for accessibility tools
    InvalidateRect(Handle(), nullptr, FALSE);
  }
  void SetTextColor(std::optional<Color> color) override {
    color_ = color;
    InvalidateRect(Handle(), nullptr, FALSE);
  }
  void SetWrap(bool wrap) override {
    wrap_ = wrap;
    InvalidateRect(Handle(), nullptr, FALSE);
  }
  void SetSelectable(bool) override {}  // the text cannot be selected in a drawn label
  void SetAlignment(backend::TextAlignment alignment) override {
    alignment_ = alignment;
    InvalidateRect(Handle(), nullptr, FALSE);
  }
  // Nothing is repainted, since this only changes hit testing.
  void SetTakesPointer(bool takes) override { takesPointer_ = takes; }

 private:
  std::optional<LRESULT> HandleOwnMessage(HWND, UINT message, WPARAM, LPARAM) override {
    switch (message) {
      case WM_NCHITTEST:
        if (takesPointer_) return std::nullopt;
        // HTTRANSPARENT passes the pointer to the window beneath in the same thread.
        return HTTRANSPARENT;
      case WM_GETFONT:
        // WM_GETFONT answers with the font the label draws with.
        return reinterpret_cast<LRESULT>(font_.get());
      default:
        return std::nullopt;
    }
  }

  void Draw(HDC target) override {
    if (!target) return;
    RECT area{};
    GetClientRect(Handle(), &area);
    // Drawn off screen first, so the text never flickers over the canvas.
    HDC dc = CreateCompatibleDC(target);
    // The bitmap is at least 1 by 1, so an empty label still gets a valid bitmap.
    HBITMAP bitmap = CreateCompatibleBitmap(target, std::max<LONG>(area.right, 1), std::max<LONG>(area.bottom, 1));
    const HGDIOBJ previousBitmap = SelectObject(dc, bitmap);
    // The parent's content goes in first, so the transparent text lands on it.
    PaintParentBeneath(Handle(), dc);
    const HGDIOBJ previousFont = SelectObject(dc, font_.get());
    SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, color_ ? ColorRef(*color_) : GetSysColor(COLOR_WINDOWTEXT));
    // DT_NOPREFIX shows "&" as written, and lines break at words only when wrapping is on.
    const UINT format = DT_TOP | DT_NOPREFIX | DT_EXPANDTABS | AlignmentFlag(alignment_) | (wrap_ ? DT_WORDBREAK : 0);
    DrawTextW(dc, text_.c_str(), static_cast<int>(text_.size()), &area, format);
    // One copy puts the finished image on screen.
    BitBlt(target, 0, 0, area.right, area.bottom, dc, 0, 0, SRCCOPY);
    // The old objects are selected back before the bitmap is deleted, because GDI objects cannot
    // be deleted while selected.
    SelectObject(dc, previousFont);
    SelectObject(dc, previousBitmap);
    DeleteObject(bitmap);
    DeleteDC(dc);
  }

  void RescaleContent(UINT dpi) override {
    // The label is repainted only when the font was remade.
    if (font_.Rescale(dpi)) InvalidateRect(Handle(), nullptr, FALSE);
  }

  ControlFont font_;
  std::wstring text_;
  std::optional<Color> color_;
  backend::TextAlignment alignment_ = backend::TextAlignment::Left;
  bool wrap_ = false;
  bool takesPointer_ = false;
};

}  // namespace
}  // namespace framework::win32

namespace framework::backend {

std::unique_ptr<backend::LabelPeer> NewLabelPeer(DesktopLabel& owner) { return std::make_unique<win32::Win32LabelPeer>(owner); }

}  // namespace framework::backend
