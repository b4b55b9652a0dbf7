/*
 * Implements a plain push button's native peer on the system button class. The core's font and
 * caption go straight to the window, the default flag switches the button's style, and each
 * BN_CLICKED calls the owner's RaisePressed.
 */
#include "framework/win32/win32_api.h"

#include <commctrl.h>

#include "framework/backend/toolkit.h"
#include "framework/controls/desktop_button.h"
#include "framework/win32/control_peer.h"
#include "framework/win32/fonts.h"
#include "framework/win32/text_encoding.h"

namespace framework::win32 {
namespace {

class Win32ButtonPeer : public ChildControl<backend::ButtonPeer> {
 public:
  // The font is made at the parking window's DPI, because the child window does not exist yet.
  explicit Win32ButtonPeer(DesktopButton& owner) : owner_(owner), font_(DpiOf(Loop().ParkingWindow())) {
    AdoptChild(WC_BUTTONW, BS_PUSHBUTTON | WS_TABSTOP);
    font_.GiveTo(Handle(), false);
  }

  void SetFont(const FontRequest& font) override {
    font_.Request(font, Dpi());
    font_.GiveTo(Handle(), true);
  }
  void SetCaption(const std::string& caption) override { SetWindowTextW(Handle(), Widen(caption).c_str()); }
  // Enter in the window presses the default button (DM_GETDEFID).
  void SetDefault(bool isDefault) override {
    // TRUE in lParam redraws the button, so the default border appears or goes at once.
    SendMessageW(Handle(), BM_SETSTYLE, isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
  }

 private:
  std::optional<LRESULT> HandleMessage(HWND, UINT message, WPARAM wParam, LPARAM) override {
    // Every other message returns nullopt and is left to the shared handling.
    if (message != WM_COMMAND || HIWORD(wParam) != BN_CLICKED) return std::nullopt;
    owner_.RaisePressed();
    return 0;
  }

  void RescaleContent(UINT dpi) override {
    if (font_.Rescale(dpi)) font_.GiveTo(Handle(), true);
  }

  DesktopButton& owner_;
  ControlFont font_;
};

}  // namespace
}  // namespace framework::win32

namespace framework::backend {

std::unique_ptr<backend::ButtonPeer> NewButtonPeer(DesktopButton& owner) {
  return std::make_unique<win32::Win32ButtonPeer>(owner);
}

}  // namespace framework::backend
