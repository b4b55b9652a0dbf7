/*
 * Reaches from framework windows and controls to their native handles and accelerator table
 * through their Win32 peers, for tests that inspect native windows.
 */
#include "framework/win32/testing_win32.h"

#include "framework/win32/control_peer.h"
#include "framework/win32/window_peer.h"

namespace framework::testing {

HWND HandleOf(const DesktopWindow& window) { return win32::HandleOf(window.Peer()); }
HWND HandleOf(const DesktopUIControl& control) { return win32::HandleOf(control.Peer()); }

HACCEL AcceleratorsOf(const DesktopWindow& window) {
  return dynamic_cast<win32::Win32WindowPeer&>(window.Peer()).NativeMenuBar().Accelerators();
}

}  // namespace framework::testing
