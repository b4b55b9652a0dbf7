#include "framework/win32/program_windows_disabled.h"

#include <exception>

namespace framework::win32 {
namespace {

struct EnabledWindows {
  std::vector<HWND>& found;
  std::exception_ptr failure;  // no exception may cross the system's frames
};

BOOL CALLBACK RecordIfEnabled(HWND window, LPARAM state) {
  auto& enabled = *reinterpret_cast<EnabledWindows*>(state);
  if (!IsWindowEnabled(window)) return TRUE;
  try {
    enabled.found.push_back(window);
  } catch (...) {
    enabled.failure = std::current_exception();
    return FALSE;
  }
  return TRUE;
}

}  // namespace

// Every window is recorded before any is disabled: should the record fail,
// no window is left disabled with nothing to enable it again.
ProgramWindowsDisabled::ProgramWindowsDisabled() : active_(GetActiveWindow()) {
  EnabledWindows enabled{disabled_, nullptr};
  EnumThreadWindows(GetCurrentThreadId(), RecordIfEnabled, reinterpret_cast<LPARAM>(&enabled));
  if (enabled.failure) std::rethrow_exception(enabled.failure);
  for (HWND window : disabled_) EnableWindow(window, FALSE);
}

ProgramWindowsDisabled::~ProgramWindowsDisabled() {
  for (HWND window : disabled_)
    if (IsWindow(window)) EnableWindow(window, TRUE);
  if (active_ && IsWindow(active_) && IsWindowVisible(active_)) SetActiveWindow(active_);
}

}  // namespace framework::win32
