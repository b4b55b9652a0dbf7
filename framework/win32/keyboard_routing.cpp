/*
 * Keeps a process-wide map from framework top-level windows to their accelerator tables. The event
 * loop's Deliver calls RouteKeyboardMessage for each message. A window must be registered before
 * SetAccelerators has any effect.
 */
#include "framework/win32/keyboard_routing.h"

#include <map>

namespace framework::win32 {
namespace {

std::map<HWND, HACCEL>& TopLevels() {
  static std::map<HWND, HACCEL> windows;
  return windows;
}

bool IsKeyboardMessage(UINT message) { return message >= WM_KEYFIRST && message <= WM_KEYLAST; }

}  // namespace

void RegisterTopLevel(HWND window) { TopLevels().emplace(window, nullptr); }
void UnregisterTopLevel(HWND window) { TopLevels().erase(window); }

void SetAccelerators(HWND window, HACCEL accelerators) {
  auto found = TopLevels().find(window);
  // A window that is not registered is ignored.
  if (found != TopLevels().end()) found->second = accelerators;
}

bool RouteKeyboardMessage(MSG& message) {
  if (!message.hwnd || !IsKeyboardMessage(message.message)) return false;
  // GA_ROOT finds the top-level window of the focused control, so keys typed in any control use
  // that window's tables.
  const HWND root = GetAncestor(message.hwnd, GA_ROOT);
  const auto found = TopLevels().find(root);
  if (found == TopLevels().end()) return false;
  // Accelerators are tried first, so a shortcut takes its key before dialog handling sees it.
  if (found->second && TranslateAcceleratorW(root, found->second, &message)) return true;
  return IsDialogMessageW(root, &message);
}

}  // namespace framework::win32
