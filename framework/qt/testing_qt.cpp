/*
 * The same test hooks as testing.cpp, but reached through the peer interfaces. Widgets and menu
 * actions are found through the control or window peer, and pictures are shown as Qt images.
 */
#include "framework/qt/testing_qt.h"

#include "framework/qt/control_peer.h"
#include "framework/qt/painter_surface.h"
#include "framework/qt/window_peer.h"

namespace framework::testing {

QWidget* WidgetOf(const DesktopUIControl& control) { return qt::WidgetOfPeer(control.Peer()); }

QMainWindow* WidgetOf(const DesktopWindow& window) { return static_cast<qt::WindowPeer&>(window.Peer()).Widget(); }

QAction* MenuActionOf(const DesktopWindow& window, std::string_view itemName) {
  return qt::ActionOfItem(*static_cast<qt::WindowPeer&>(window.Peer()).Widget(), itemName);
}

// copy() gives the returned image its own pixel data, so later drawing into the picture leaves it
// unchanged.
QImage ImageOf(const Picture& picture) { return qt::WrapPixels(picture).copy(); }

}  // namespace framework::testing
