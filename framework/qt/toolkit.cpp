// The Qt 6 Widgets backend: the process's toolkit for the Linux build.

#include "framework/backend/toolkit.h"

#include <QWidget>

#include "framework/backend/kept_service.h"
#include "framework/qt/event_loop.h"
#include "framework/qt/services.h"
#include "framework/qt/window_peer.h"

namespace framework::backend {

// The event loop and the services below come from KeptService with their Qt type. Window peers, by
// contrast, are made new for each window.
EventLoop& Loop() { return KeptService<qt::EventLoop>(); }
// The peer builds the Qt window widget and that window's menu bar.
std::unique_ptr<WindowPeer> NewWindowPeer(DesktopWindow& owner) { return std::make_unique<qt::WindowPeer>(owner); }

Pictures& PictureServices() { return KeptService<qt::PictureServices>(); }
Files& FileServices() { return KeptService<qt::FileServices>(); }
Dialogs& DialogServices() { return KeptService<qt::DialogServices>(); }
MessageBoxes& MessageBoxServices() { return KeptService<qt::MessageBoxServices>(); }
UrlOpener& UrlServices() { return KeptService<qt::UrlServices>(); }

// The largest width or height a Qt widget accepts; window_peer.cpp keeps content plus menu bar
// within it.
std::int64_t LargestExtent() { return QWIDGETSIZE_MAX; }

}  // namespace framework::backend
