#include "framework/win32/win32_api.h"

#include <commctrl.h>

#include "framework/backend/toolkit.h"
#include "framework/desktop_button.h"
#include "framework/win32/control_peer.h"
#include "framework/win32/fonts.h"
#include "framework/win32/text_encoding.h"

namespace framework::win32 {
namespace {

class Win32ButtonPeer : public ChildControl<backend::ButtonPeer> {
 public:
  explicit Win32ButtonPeer(DesktopButton& owner) : owner_(owner), font_(CreateFontFor({})) {
    AdoptChild(WC_BUTTONW, BS_PUSHBUTTON | WS_TABSTOP);
    SendMessageW(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
  }

  void SetFont(const FontRequest& font) override {
    font_ = CreateFontFor(font);
    SendMessageW(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), TRUE);
  }
  void SetCaption(const std::string& caption) override { SetWindowTextW(Handle(), Widen(caption).c_str()); }
  // Enter in the window presses the default button (DM_GETDEFID).
  void SetDefault(bool isDefault) override {
    SendMessageW(Handle(), BM_SETSTYLE, isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
  }

 private:
  std::optional<LRESULT> HandleMessage(HWND, UINT message, WPARAM wParam, LPARAM) override {
    if (message != WM_COMMAND || HIWORD(wParam) != BN_CLICKED) return std::nullopt;
    owner_.RaisePressed();
    return 0;
  }

  DesktopButton& owner_;
  UniqueFont font_;
};

}  // namespace
}  // namespace framework::win32

namespace framework::backend {

std::unique_ptr<backend::ButtonPeer> NewButtonPeer(DesktopButton& owner) {
  return std::make_unique<win32::Win32ButtonPeer>(owner);
}

}  // namespace framework::backend
