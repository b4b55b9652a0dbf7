#pragma once

#include "framework/win32/win32_api.h"

#include <vector>

namespace framework::win32 {

// Holds the program's own windows still while a dialog without an owner is
// up, as a dialog modal to the whole program does: made before the dialog
// shows, it disables every enabled top-level window of this thread, so that
// no click, key, menu or close button reaches them; at its end it enables
// those windows again and gives the activation back to the one that had it.
// Should it find no memory to record them, it raises before disabling any.
class ProgramWindowsDisabled {
 public:
  ProgramWindowsDisabled();
  ~ProgramWindowsDisabled();
  ProgramWindowsDisabled(const ProgramWindowsDisabled&) = delete;
  ProgramWindowsDisabled& operator=(const ProgramWindowsDisabled&) = delete;

 private:
  std::vector<HWND> disabled_;
  HWND active_;
};

}  // namespace framework::win32
