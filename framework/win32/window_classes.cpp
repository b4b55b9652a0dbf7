/*
 * Registers each framework window class through RegisterTargetClass, so their windows' messages
 * reach a MessageTarget. It also registers a parking class, which gets only the default window
 * procedure.
 */
#include "framework/win32/window_classes.h"

#include "framework/win32/win32_api.h"

#include "framework/win32/window_procedure.h"

namespace framework::win32 {

void RegisterFrameworkClasses() {
  // The static's initializer runs once, even with concurrent callers, so later calls register
  // nothing.
  static const bool registered = [] {
    // The framework paints every background itself: none is erased first.
    RegisterTargetClass(kTopLevelClass, CS_DBLCLKS, nullptr);
    RegisterTargetClass(kCanvasClass, 0, nullptr);
    RegisterTargetClass(kLabelClass, 0, nullptr);
    RegisterTargetClass(kImageViewerClass, 0, nullptr);
    RegisterTargetClass(kTaskClass, 0, nullptr);
    WNDCLASSEXW parking{};
    parking.cbSize = sizeof parking;
    parking.lpfnWndProc = DefWindowProcW;
    parking.hInstance = GetModuleHandleW(nullptr);
    parking.lpszClassName = kParkingClass;
    RegisterClassExW(&parking);
    return true;
  }();
  (void)registered;
}

}  // namespace framework::win32
