#pragma once

#include "framework/win32/win32_api.h"

#include <algorithm>
#include <optional>
#include <string>

#include "framework/backend/controls.h"
#include "framework/win32/dpi.h"
#include "framework/win32/event_loop.h"
#include "framework/win32/native_window.h"

namespace framework::win32 {

// The native window of any peer, window or control, to place children on.
HWND HandleOf(backend::WindowPeer& window);
HWND HandleOf(backend::ControlPeer& control);

// A number for a new control, unique in the process, for WM_COMMAND.
WORD NextControlId();

// Shows a tooltip over the window while the pointer rests on it; "" shows
// none.
void SetToolTip(HWND window, const std::string& text);

// Characters typed while a drawn control has the focus go on to its window,
// whose KeyDown sees every key the controls leave alone.
inline LRESULT PassCharacterToWindow(HWND control, WPARAM wParam, LPARAM lParam) {
  return SendMessageW(GetAncestor(control, GA_ROOT), WM_CHAR, wParam, lParam);
}

// A control whose size in pixels follows its window's DPI.
class ScalesWithDpi {
 public:
  virtual ~ScalesWithDpi() = default;
  // Lays the control out anew at the DPI its window now has.
  virtual void Rescale() = 0;
};

// Rescales every control on the window, however deep.
void RescaleControlsOn(HWND window);

// What every control peer does with its child window; Interface is the
// peer interface (CanvasPeer, LabelPeer, ...). The geometry is kept in
// points and placed in pixels at the window's DPI.
template <class Interface>
class ChildControl : public Interface, public NativeWindow, public ScalesWithDpi {
 public:
  void PlaceOn(backend::WindowPeer& window) override {
    SetParent(Handle(), HandleOf(window));
    Rescale();
  }
  void PlaceOn(backend::ControlPeer& parent) override {
    SetParent(Handle(), HandleOf(parent));
    Rescale();
  }
  void SetGeometry(const Rect& geometry) override {
    geometry_ = geometry;
    Place();
  }
  void Rescale() override {
    Place();
    RescaleContent(Dpi());
  }
  void SetVisible(bool visible) override { ShowWindow(Handle(), visible ? SW_SHOWNA : SW_HIDE); }
  void SetEnabled(bool enabled) override { EnableWindow(Handle(), enabled); }
  void SetTooltip(const std::string& tooltip) override { SetToolTip(Handle(), tooltip); }
  void SetFocusRule(const backend::FocusRule& rule) override {
    focus_ = rule;
    const LONG_PTR style = GetWindowLongPtrW(Handle(), GWL_STYLE);
    SetWindowLongPtrW(Handle(), GWL_STYLE, rule.byTab ? style | WS_TABSTOP : style & ~WS_TABSTOP);
  }
  void Refresh(bool immediately) override {
    RedrawWindow(Handle(), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ALLCHILDREN | (immediately ? RDW_UPDATENOW : 0));
  }

 protected:
  // A new control lies on the hidden parking window until it is placed.
  void CreateChild(const wchar_t* className, DWORD style, DWORD exStyle = 0) {
    Create(className, exStyle, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, Loop().ParkingWindow());
    SetWindowLongPtrW(Handle(), GWLP_ID, NextControlId());
  }
  void AdoptChild(const wchar_t* systemClass, DWORD style, DWORD exStyle = 0) {
    Adopt(CreateWindowExW(exStyle, systemClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, 0, 0, 0, 0,
                          Loop().ParkingWindow(), reinterpret_cast<HMENU>(static_cast<UINT_PTR>(NextControlId())),
                          GetModuleHandleW(nullptr), nullptr));
  }
  // A click gives the focus only where the rule allows it.
  void FocusOnClick() {
    if (focus_.byClick) SetFocus(Handle());
  }
  UINT Dpi() const { return DpiOf(Handle()); }
  // A position on the control in pixels, as the program sees it.
  std::int64_t InPoints(int pixels) const { return ToPoints(pixels, Dpi()); }
  // Fonts and other sizes of the control's own follow the DPI here.
  virtual void RescaleContent(UINT) {}

  backend::FocusRule focus_;

 private:
  void Place() {
    if (!geometry_) return;
    const RECT place = ToPixels(*geometry_, Dpi());
    MoveWindow(Handle(), Clamp(place.left), Clamp(place.top), Clamp(place.right - place.left),
               Clamp(place.bottom - place.top), TRUE);
  }
  // The core keeps points within the system's 16-bit limit; above 96 DPI
  // their pixels may pass it.
  static int Clamp(LONG value) { return std::clamp<LONG>(value, -32768, 32767); }

  std::optional<Rect> geometry_;
};

}  // namespace framework::win32
