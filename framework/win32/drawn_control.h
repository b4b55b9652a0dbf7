#pragma once

#include "framework/win32/win32_api.h"
#include <windowsx.h>

#include <optional>

#include "framework/win32/control_peer.h"

namespace framework::win32 {

// A control the framework draws itself over what lies beneath it (a label,
// an image viewer): a press goes to its owner, the characters typed on it to
// its window, and every paint, on screen or into a printed copy, to Draw.
// Owner is the core's control, which hears of presses.
template <class Interface, class Owner>
class DrawnControl : public ChildControl<Interface> {
 protected:
  explicit DrawnControl(Owner& owner) : owner_(owner) {}

  virtual void Draw(HDC dc) = 0;
  // The messages of the control's own kind, seen first; nothing leaves the
  // message to the shared handling.
  virtual std::optional<LRESULT> HandleOwnMessage(HWND, UINT, WPARAM, LPARAM) { return std::nullopt; }

  Owner& owner_;

 private:
  std::optional<LRESULT> HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) final {
    if (const auto handled = HandleOwnMessage(window, message, wParam, lParam)) return handled;
    switch (message) {
      case WM_LBUTTONDOWN:
      case WM_RBUTTONDOWN:
      case WM_MBUTTONDOWN:
        this->FocusOnClick();
        owner_.PointerPressed(this->InPoints(GET_X_LPARAM(lParam)), this->InPoints(GET_Y_LPARAM(lParam)));
        return 0;
      case WM_CHAR:
        return PassCharacterToWindow(window, wParam, lParam);
      case WM_ERASEBKGND:
        return 1;
      case WM_PAINT: {
        PAINTSTRUCT paint;
        Draw(BeginPaint(window, &paint));
        EndPaint(window, &paint);
        return 0;
      }
      case WM_PRINTCLIENT:
        Draw(reinterpret_cast<HDC>(wParam));
        return 0;
      default:
        return std::nullopt;
    }
  }
};

}  // namespace framework::win32
