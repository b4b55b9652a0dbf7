#pragma once

#include "framework/win32/win32_api.h"

#include <algorithm>
#include <string>

#include "framework/backend/controls.h"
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

// What every control peer does with its child window; Interface is the
// peer interface (CanvasPeer, LabelPeer, ...).
template <class Interface>
class ChildControl : public Interface, public NativeWindow {
 public:
  void PlaceOn(backend::WindowPeer& window) override { SetParent(Handle(), HandleOf(window)); }
  void PlaceOn(backend::ControlPeer& parent) override { SetParent(Handle(), HandleOf(parent)); }
  void SetGeometry(const Rect& geometry) override {
    MoveWindow(Handle(), Int(geometry.left), Int(geometry.top), Int(geometry.width), Int(geometry.height),
               TRUE);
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

  backend::FocusRule focus_;

 private:
  // The core gives positions and sizes within the limit the toolkit states.
  static int Int(std::int64_t value) { return static_cast<int>(value); }
};

}  // namespace framework::win32
