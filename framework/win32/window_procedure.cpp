/*
 * Routes the messages of framework windows to the MessageTarget bound to each. CreateTargetWindow
 * passes the target as creation data, and the shared window procedure stores it in the window's
 * user data on WM_NCCREATE. Later messages look the target up there. DetachTarget clears that
 * slot, after which messages fall back to DefWindowProcW.
 */
#include "framework/win32/window_procedure.h"

#include "framework/runtime/runtime.h"
#include "framework/win32/application_icon.h"

namespace framework::win32 {
namespace {

MessageTarget* TargetOf(HWND window) {
  return reinterpret_cast<MessageTarget*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

// Every message reaches program code through Dispatch, so no failure of the
// program ever unwinds through the system's frames.
LRESULT CALLBACK TargetWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    // WM_NCCREATE arrives before CreateWindowExW returns, so the pointer is stored here. Messages
    // that come before it find no target and get the default handling.
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
  }
  MessageTarget* target = TargetOf(window);
  if (!target) return DefWindowProcW(window, message, wParam, lParam);
  // The target learns the new DPI outside Dispatch, before HandleMessage sees WM_DPICHANGED.
  if (message == WM_DPICHANGED) target->DpiChanged(LOWORD(wParam));
  std::optional<LRESULT> result;
  Dispatch([&] { result = target->HandleMessage(window, message, wParam, lParam); });
  // An empty result, meaning the target declined the message, sends it to DefWindowProcW.
  return result ? *result : DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

const wchar_t* RegisterTargetClass(const wchar_t* className, UINT style, HBRUSH background) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.style = style;
  windowClass.lpfnWndProc = TargetWindowProcedure;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hIcon = ApplicationIcon();
  windowClass.hIconSm = ApplicationSmallIcon();
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = background;
  windowClass.lpszClassName = className;
  // A second registration of the same class fails harmlessly.
  RegisterClassExW(&windowClass);
  return className;
}

HWND CreateTargetWindow(MessageTarget& target, const wchar_t* className, DWORD exStyle, DWORD style,
                        const wchar_t* title, int x, int y, int width, int height, HWND parent) {
  return CreateWindowExW(exStyle, className, title, style, x, y, width, height, parent, nullptr,
                         GetModuleHandleW(nullptr), &target);
}

void DetachTarget(HWND window) { SetWindowLongPtrW(window, GWLP_USERDATA, 0); }

}  // namespace framework::win32
