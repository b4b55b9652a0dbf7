/*
 * The Win32 peer of a text area, a multi-line edit control. The control is made on the loop's
 * parking window and moved to its parent later; style settings that an edit control fixes at
 * creation go through Restyle and Remake, which rebuild it while keeping text, place, visibility,
 * enabling, font and read-only state. Colours are answered to the WM_CTLCOLOR messages that reach
 * HandleMessage, and a subclass procedure adjusts Tab handling and keeps requested scroll bars on
 * screen.
 */
#include "framework/win32/win32_api.h"

#include <commctrl.h>

#include "framework/backend/toolkit.h"
#include "framework/controls/desktop_text_area.h"
#include "framework/win32/control_peer.h"
#include "framework/win32/fonts.h"
#include "framework/win32/line_ends.h"
#include "framework/win32/text_encoding.h"

namespace framework::win32 {
namespace {

DWORD AlignmentStyle(backend::TextAlignment alignment) {
  switch (alignment) {
    case backend::TextAlignment::Centre: return ES_CENTER;
    case backend::TextAlignment::Right: return ES_RIGHT;
    default: return ES_LEFT;
  }
}

// A multi-line edit control; its text reads back with the line ends it
// shows, CR LF, the platform's own. Wrapping, scroll bars, border and alignment are
// fixed when an edit control is made, so changing one makes the control
// anew with the same text, place and state.
class Win32TextAreaPeer : public ChildControl<backend::TextAreaPeer> {
 public:
  // The font is sized for the parking window's DPI because the control starts there and Make hands
  // it this font.
  explicit Win32TextAreaPeer(DesktopTextArea&) : font_(DpiOf(Loop().ParkingWindow())) {
    Make(Loop().ParkingWindow());
  }

  std::string Text() const override {
    const int length = GetWindowTextLengthW(Handle());
    // One more unit for the terminator; the string is then cut to the count GetWindowTextW
    // actually copied.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(Handle(), text.data(), length + 1)));
    return Narrow(text);  // with the platform's line ends, CR LF, as the program wrote them
  }
  void SetText(const std::string& text) override {
    SetWindowTextW(Handle(), Widen(WithWindowsLineEnds(text)).c_str());
  }
  void SetFont(const FontRequest& font) override {
    font_.Request(font, Dpi());
    font_.GiveTo(Handle(), true);
  }
  void SetTextColor(std::optional<Color> color) override {
    textColor_ = color;
    // Repainting makes the control ask for its colours again, which HandleMessage answers from the
    // stored value.
    InvalidateRect(Handle(), nullptr, TRUE);
  }
  void SetBackgroundColor(std::optional<Color> color) override {
    backgroundColor_ = color;
    // Resetting deletes the previous brush; with no colour the brush is null and HandleMessage
    // falls back to the system window brush.
    brush_.reset(color ? CreateSolidBrush(ColorRef(*color)) : nullptr);
    InvalidateRect(Handle(), nullptr, TRUE);
  }
  void SetReadOnly(bool readOnly) override {
    readOnly_ = readOnly;
    // Read-only is kept in readOnly_ as well, so Make can give it to a remade control.
    SendMessageW(Handle(), EM_SETREADONLY, readOnly, 0);
  }
  void SetWrap(bool wrap) override { Restyle(wrap_, wrap); }
  void SetBorder(bool border) override { Restyle(border_, border); }
  void SetScrollBars(bool horizontal, bool vertical) override {
    horizontalBar_ = horizontal;
    Restyle(verticalBar_, vertical);
  }
  void SetStyledText(bool) override {}  // an edit control holds plain text only
  void SetTabsAsInput(bool tabs) override { tabsAsInput_ = tabs; }
  void SetAlignment(backend::TextAlignment alignment) override {
    const DWORD style = AlignmentStyle(alignment);
    // An unchanged alignment costs no remake.
    if (style == alignment_) return;
    alignment_ = style;
    Remake();
  }

 private:
  struct BrushDeleter {
    void operator()(HBRUSH brush) const { DeleteObject(brush); }
  };

  DWORD Style() const {
    DWORD style = ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | ES_NOHIDESEL | alignment_;
    // Without ES_AUTOHSCROLL a multi-line edit control wraps its lines, so horizontal scrolling,
    // and a horizontal bar, exist only without wrapping.
    if (!wrap_) style |= ES_AUTOHSCROLL | (horizontalBar_ ? WS_HSCROLL : 0);
    if (verticalBar_) style |= WS_VSCROLL;
    // focus_ belongs to the base; a control reached by Tab needs WS_TABSTOP in its creation style.
    if (focus_.byTab) style |= WS_TABSTOP;
    return style;
  }

  void Make(HWND parent) {
    AdoptChild(WC_EDITW, Style(), border_ ? WS_EX_CLIENTEDGE : 0);
    // A control made anew by Remake goes straight back to the parent its predecessor had.
    if (parent != Loop().ParkingWindow()) SetParent(Handle(), parent);
    // The peer's address rides along as reference data, which is how the static EditProcedure
    // reaches this object.
    SetWindowSubclass(Handle(), EditProcedure, 0, reinterpret_cast<DWORD_PTR>(this));
    font_.GiveTo(Handle(), false);
    // A new edit control starts editable, so the stored state is applied again.
    SendMessageW(Handle(), EM_SETREADONLY, readOnly_, 0);
  }

  template <class T>
  void Restyle(T& field, T value) {
    if (field == value) return;
    field = value;
    Remake();
  }

  void Remake() {
    // Everything to be kept is read from the old control before it is destroyed.
    const std::string text = Text();
    const HWND old = Handle();
    const HWND parent = GetParent(old);
    RECT place{};
    GetWindowRect(old, &place);
    // Two points, the rectangle's corners, go from screen coordinates to the parent's client
    // coordinates, where MoveWindow expects them.
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&place), 2);
    const bool visible = IsWindowVisible(old), enabled = IsWindowEnabled(old);
    // The subclass is removed first so EditProcedure does not run for the window being destroyed.
    RemoveWindowSubclass(old, EditProcedure, 0);
    DestroyWindow(old);
    Make(parent);
    MoveWindow(Handle(), place.left, place.top, place.right - place.left, place.bottom - place.top, TRUE);
    // SW_SHOWNA shows the new control without activating it.
    ShowWindow(Handle(), visible ? SW_SHOWNA : SW_HIDE);
    EnableWindow(Handle(), enabled);
    // The text goes in last, after Make has set up the new control; colours need no step, as they
    // stay in the fields.
    SetText(text);
  }

  std::optional<LRESULT> HandleMessage(HWND, UINT message, WPARAM wParam, LPARAM) override {
    // A read-only or disabled edit control asks with WM_CTLCOLORSTATIC, an editable one with
    // WM_CTLCOLOREDIT; both get the same colours, so read-only text keeps them.
    if (message != WM_CTLCOLOREDIT && message != WM_CTLCOLORSTATIC) return std::nullopt;
    HDC dc = reinterpret_cast<HDC>(wParam);
    ::SetTextColor(dc, textColor_ ? ColorRef(*textColor_)
                                : GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, backgroundColor_ ? ColorRef(*backgroundColor_)
                                    : GetSysColor(COLOR_WINDOW));
    // The returned brush paints the control's background.
    return reinterpret_cast<LRESULT>(brush_ ? brush_.get() : GetSysColorBrush(COLOR_WINDOW));
  }

  // A read-only edit control would paint itself grey; the text area keeps
  // the colours of its text. Tab moves the focus on unless it is input.
  static LRESULT CALLBACK EditProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                        DWORD_PTR self) {
    auto* peer = reinterpret_cast<Win32TextAreaPeer*>(self);
    // The edit control handles the message first; only its answer is adjusted afterwards.
    LRESULT result = DefSubclassProc(window, message, wParam, lParam);
    // Clearing the want-Tab codes lets dialog navigation take Tab as a move of the focus.
    if (message == WM_GETDLGCODE && !peer->tabsAsInput_ && wParam == VK_TAB)
      result &= ~(DLGC_WANTTAB | DLGC_WANTALLKEYS | DLGC_WANTMESSAGE);
    // After WM_NCDESTROY the window is going away and its bars no longer matter.
    if (message != WM_NCDESTROY) peer->KeepAskedBarsShown(window);
    return result;
  }

  // The edit control hides a scroll bar whenever its text fits; one that was
  // asked for comes back at once, greyed while there is nothing to scroll.
  void KeepAskedBarsShown(HWND window) {
    // ShowScrollBar and EnableScrollBar send messages that come back through EditProcedure; the
    // flag keeps those from starting this again.
    if (restoringBars_) return;
    restoringBars_ = true;
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    if (verticalBar_ && !(style & WS_VSCROLL)) ShowAskedBar(window, SB_VERT);
    if (horizontalBar_ && !wrap_ && !(style & WS_HSCROLL)) ShowAskedBar(window, SB_HORZ);
    restoringBars_ = false;
  }
  static void ShowAskedBar(HWND window, int bar) {
    ShowScrollBar(window, bar, TRUE);
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE;
    // With nMin 0, nMax 9 and nPage 20 the page covers the whole range, 20 > 9, so the bar is
    // shown but disabled at both ends.
    if (GetScrollInfo(window, bar, &info) && (info.nMax <= info.nMin || static_cast<int>(info.nPage) > info.nMax - info.nMin))
      EnableScrollBar(window, bar, ESB_DISABLE_BOTH);
  }

  void RescaleContent(UINT dpi) override {
    // The font is handed over again only when rescaling changed it.
    if (font_.Rescale(dpi)) font_.GiveTo(Handle(), true);
  }

  ControlFont font_;
  std::unique_ptr<std::remove_pointer_t<HBRUSH>, BrushDeleter> brush_;
  std::optional<Color> textColor_, backgroundColor_;
  DWORD alignment_ = ES_LEFT;
  bool wrap_ = true, border_ = true, horizontalBar_ = false, verticalBar_ = true;
  bool readOnly_ = false, tabsAsInput_ = false;
  bool restoringBars_ = false;
};

}  // namespace
}  // namespace framework::win32

namespace framework::backend {

// The backend's factory for text areas; the owner is not kept by the peer.
std::unique_ptr<backend::TextAreaPeer> NewTextAreaPeer(DesktopTextArea& owner) {
  return std::make_unique<win32::Win32TextAreaPeer>(owner);
}

}  // namespace framework::backend
