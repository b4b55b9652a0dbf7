/*
 * Provides helpers the control peers share: the native window behind a peer, rescaling of the
 * bound controls under a window, control IDs, and one tooltip window for the process.
 */
#include "framework/win32/control_peer.h"

#include <commctrl.h>

#include "framework/backend/window.h"

#include "framework/win32/text_encoding.h"

namespace framework::win32 {

HWND HandleOf(backend::WindowPeer& window) { return dynamic_cast<NativeWindow&>(window).Handle(); }
HWND HandleOf(backend::ControlPeer& control) { return dynamic_cast<NativeWindow&>(control).Handle(); }

void RescaleControlsOn(HWND window) {
  EnumChildWindows(
      window,
      [](HWND child, LPARAM) -> BOOL {
        // Children with no ScalesWithDpi target are skipped, and returning TRUE keeps the
        // enumeration going.
        if (auto* control = dynamic_cast<ScalesWithDpi*>(BoundTarget(child))) control->Rescale();
        return TRUE;
      },
      0);
}

WORD NextControlId() {
  static WORD next = 100;
  // IDs run from 100 to 29998 and then start again at 100.
  if (next >= 29999) next = 100;  // menu commands start above
  return next++;
}

void SetToolTip(HWND window, const std::string& text) {
  static HWND tips = nullptr;
  if (!tips && text.empty()) return;
  // The tooltip window is created only when the first non-empty text arrives.
  if (!tips)
    tips = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, 0, 0, 0,
                           0, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = window;
  tool.uId = reinterpret_cast<UINT_PTR>(window);
  // The old tool is deleted first, so a new text replaces it, and "" stops right after the
  // removal.
  SendMessageW(tips, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  if (text.empty()) return;
  std::wstring wide = Widen(text);
  tool.lpszText = wide.data();
  SendMessageW(tips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

}  // namespace framework::win32
