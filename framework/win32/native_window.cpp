/*
 * Ties native windows to C++ objects through a window property that holds a MessageTarget pointer.
 * Adopt sets the property and reads the window's DPI. BoundTarget reads the pointer back, and
 * ForwardToChild uses it so a parent can hand a child's notifications to the child's object. The
 * NativeWindow destructor unbinds, hides and parks the window, then leaves its destruction to the
 * event loop's top.
 */
#include "framework/win32/native_window.h"

#include "framework/win32/event_loop.h"

namespace framework::win32 {
namespace {

constexpr wchar_t kTargetProperty[] = L"Prismelle.Target";

// These messages name the child control in lParam, or in the structure lParam points to.
HWND ChildNamedBy(UINT message, WPARAM, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      return reinterpret_cast<HWND>(lParam);
    case WM_DRAWITEM:
      return reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)->hwndItem;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      return reinterpret_cast<HWND>(lParam);
    default:
      return nullptr;
  }
}

}  // namespace

NativeWindow::~NativeWindow() {
  if (!handle_) return;
  // The property goes first, so messages sent during teardown find no object.
  RemovePropW(handle_, kTargetProperty);
  DetachTarget(handle_);
  ShowWindow(handle_, SW_HIDE);
  // A child leaves its parent now, so that the parent's end cannot take a
  // window handle with it that this list would later destroy again.
  if (GetWindowLongPtrW(handle_, GWL_STYLE) & WS_CHILD) SetParent(handle_, Loop().ParkingWindow());
  // The window is destroyed later, once the loop is back at its top, not inside a handler.
  DestroyWhenBackAtTop(handle_);
}

void NativeWindow::Create(const wchar_t* className, DWORD exStyle, DWORD style, HWND parent) {
  Adopt(CreateTargetWindow(*this, className, exStyle, style, L"", 0, 0, 0, 0, parent));
}

void NativeWindow::Adopt(HWND handle) {
  handle_ = handle;
  if (!handle_) return;
  SetPropW(handle_, kTargetProperty, this);
  // GetDpiForWindow gives 0 on failure, and then dpi_ is kept.
  if (const UINT dpi = GetDpiForWindow(handle_)) dpi_ = dpi;
}

MessageTarget* BoundTarget(HWND window) {
  return window ? static_cast<MessageTarget*>(GetPropW(window, kTargetProperty)) : nullptr;
}

// dynamic_cast gives null for a bound target that is not a NativeWindow.
NativeWindow* BoundWindow(HWND window) { return dynamic_cast<NativeWindow*>(BoundTarget(window)); }

std::optional<LRESULT> ForwardToChild(UINT message, WPARAM wParam, LPARAM lParam) {
  const HWND child = ChildNamedBy(message, wParam, lParam);
  MessageTarget* target = BoundTarget(child);
  // A child with no object gives nullopt, so the parent can handle the message itself.
  if (!target) return std::nullopt;
  return target->HandleMessage(child, message, wParam, lParam);
}

}  // namespace framework::win32
