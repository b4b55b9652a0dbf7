#include "framework/win32/program_windows_disabled.h"

namespace framework::win32 {
namespace {

BOOL CALLBACK DisableIfEnabled(HWND window, LPARAM disabled) {
  if (IsWindowEnabled(window)) {
    EnableWindow(window, FALSE);
    reinterpret_cast<std::vector<HWND>*>(disabled)->push_back(window);
  }
  return TRUE;
}

}  // namespace

ProgramWindowsDisabled::ProgramWindowsDisabled() : active_(GetActiveWindow()) {
  EnumThreadWindows(GetCurrentThreadId(), DisableIfEnabled, reinterpret_cast<LPARAM>(&disabled_));
}

ProgramWindowsDisabled::~ProgramWindowsDisabled() {
  for (HWND window : disabled_)
    if (IsWindow(window)) EnableWindow(window, TRUE);
  if (active_ && IsWindow(active_) && IsWindowVisible(active_)) SetActiveWindow(active_);
}

}  // namespace framework::win32
