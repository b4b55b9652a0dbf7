// The Qt 6 Widgets backend: the process's toolkit for the Linux build.

#include "framework/backend/toolkit.h"

#include <QWidget>

#include "framework/qt/event_loop.h"
#include "framework/qt/services.h"
#include "framework/qt/window_peer.h"

namespace framework::backend {
namespace {

// Made on first use and never destroyed (see toolkit.h).
template <typename Service>
Service& Kept() {
  static auto* service = new Service;
  return *service;
}

}  // namespace

EventLoop& Loop() { return Kept<qt::EventLoop>(); }
std::unique_ptr<WindowPeer> NewWindowPeer(DesktopWindow& owner) { return std::make_unique<qt::WindowPeer>(owner); }

Pictures& PictureServices() { return Kept<qt::PictureServices>(); }
Files& FileServices() { return Kept<qt::FileServices>(); }
Dialogs& DialogServices() { return Kept<qt::DialogServices>(); }
MessageBoxes& MessageBoxServices() { return Kept<qt::MessageBoxServices>(); }
UrlOpener& UrlServices() { return Kept<qt::UrlServices>(); }

std::int64_t LargestExtent() { return QWIDGETSIZE_MAX; }

}  // namespace framework::backend
