#pragma once

// The whole contract between the framework's core and a toolkit backend.
// A backend is a library that implements these interfaces and defines the
// functions below; the program links the core and exactly one backend.
//
// What a backend calls in the core, all on the main thread (each catches
// the program's failures itself, so a backend never sees an exception):
//   DesktopWindow:      ContentResized(w, h), RaiseKeyDown(text) -> bool,
//                       RaiseClosing(), RunMenuItem(item),
//                       IsMenuItemEnabled(item) -> bool
//   DesktopCanvas:      PointerPressed(x, y), PointerMoved(x, y, held),
//                       PointerReleased(x, y),
//                       Paint(surface, width, height, areas)
//   DesktopLabel, DesktopImageViewer: PointerPressed(x, y)
//   DesktopButton, DesktopBevelButton: RaisePressed()
//   Picture:            Picture(w, h), Width(), Height(), Pixels()

#include <cstdint>
#include <memory>

#include "framework/backend/controls.h"
#include "framework/backend/dialogs.h"
#include "framework/backend/drawing.h"
#include "framework/backend/event_loop.h"
#include "framework/backend/files.h"
#include "framework/backend/menus.h"
#include "framework/backend/pictures.h"
#include "framework/backend/window.h"

namespace framework {
class DesktopBevelButton;
class DesktopButton;
class DesktopCanvas;
class DesktopImageViewer;
class DesktopLabel;
class DesktopTextArea;
class DesktopWindow;
}  // namespace framework

namespace framework::backend {

// The peers: each gets its core object, to which it reports user input; the
// core object outlives it. (No function is named like a <windows.h> macro:
// CreateWindow, MessageBox.)
std::unique_ptr<WindowPeer> NewWindowPeer(DesktopWindow& owner);
std::unique_ptr<CanvasPeer> NewCanvasPeer(DesktopCanvas& owner);
std::unique_ptr<LabelPeer> NewLabelPeer(DesktopLabel& owner);
std::unique_ptr<TextAreaPeer> NewTextAreaPeer(DesktopTextArea& owner);
std::unique_ptr<ButtonPeer> NewButtonPeer(DesktopButton& owner);
std::unique_ptr<BevelButtonPeer> NewBevelButtonPeer(DesktopBevelButton& owner);
std::unique_ptr<ImageViewerPeer> NewImageViewerPeer(DesktopImageViewer& owner);

// The largest width or height of a window or control, and of a position
// either way from the origin, that the toolkit's windows take. The core
// clamps every size and position to it; a peer gets them within it.
std::int64_t LargestExtent();

// The services, each made on first use and kept to the end of the process:
// file types and pictures held in the program's globals may still reach
// them while statics are destroyed.
Pictures& PictureServices();
Files& FileServices();
Dialogs& DialogServices();
MessageBoxes& MessageBoxServices();
UrlOpener& UrlServices();

}  // namespace framework::backend
