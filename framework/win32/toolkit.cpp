// The native Win32 backend: the process's toolkit for the Windows build.

#include "framework/backend/toolkit.h"

#include "framework/backend/kept_service.h"
#include "framework/win32/event_loop.h"
#include "framework/win32/services.h"
#include "framework/win32/window_peer.h"

namespace framework::backend {

EventLoop& Loop() { return win32::Loop(); }
std::unique_ptr<WindowPeer> NewWindowPeer(DesktopWindow& owner) {
  return std::make_unique<win32::Win32WindowPeer>(owner);
}

Pictures& PictureServices() { return KeptService<win32::Win32Pictures>(); }
Files& FileServices() { return KeptService<win32::Win32Files>(); }
Dialogs& DialogServices() { return KeptService<win32::Win32Dialogs>(); }
MessageBoxes& MessageBoxServices() { return KeptService<win32::Win32MessageBoxes>(); }
UrlOpener& UrlServices() { return KeptService<win32::Win32UrlOpener>(); }

// Window sizes and positions are 16-bit quantities in parts of the system.
std::int64_t LargestExtent() { return 32767; }

}  // namespace framework::backend
