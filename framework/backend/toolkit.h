#pragma once

// The whole contract between the framework's core and a toolkit backend.
// A backend is a library that implements these interfaces and defines
// ActiveToolkit(); the program links the core and exactly one backend.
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
//   picture files:      LongestPictureFile(pixels),
//                       PictureBytesToDecode(file, side, pixels)

#include <memory>

#include "framework/backend/controls.h"
#include "framework/backend/dialogs.h"
#include "framework/backend/drawing.h"
#include "framework/backend/event_loop.h"
#include "framework/backend/files.h"
#include "framework/backend/menus.h"
#include "framework/backend/pictures.h"
#include "framework/backend/test_driver.h"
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

// Makes the peers and hands out the services. Each peer gets its core
// object, to which it reports user input; the core object outlives it.
// (No member is named like a <windows.h> macro: CreateWindow, MessageBox.)
class Toolkit {
 public:
  virtual ~Toolkit() = default;

  virtual EventLoop& Loop() = 0;
  virtual std::unique_ptr<WindowPeer> NewWindow(DesktopWindow& owner) = 0;
  virtual std::unique_ptr<CanvasPeer> NewCanvas(DesktopCanvas& owner) = 0;
  virtual std::unique_ptr<LabelPeer> NewLabel(DesktopLabel& owner) = 0;
  virtual std::unique_ptr<TextAreaPeer> NewTextArea(DesktopTextArea& owner) = 0;
  virtual std::unique_ptr<ButtonPeer> NewButton(DesktopButton& owner) = 0;
  virtual std::unique_ptr<BevelButtonPeer> NewBevelButton(DesktopBevelButton& owner) = 0;
  virtual std::unique_ptr<ImageViewerPeer> NewImageViewer(DesktopImageViewer& owner) = 0;
  virtual Pictures& PictureServices() = 0;
  virtual Files& FileServices() = 0;
  virtual Dialogs& DialogServices() = 0;
  virtual MessageBoxes& MessageBoxServices() = 0;
  virtual UrlOpener& UrlServices() = 0;
  virtual TestDriver& Driver() = 0;
  // The largest width or height of a window or control, and of a position
  // either way from the origin, that the toolkit's windows take. The core
  // clamps every size and position to it; a peer gets them within it.
  virtual std::int64_t LargestExtent() const = 0;
};

// Defined by the one backend the program links: the process's toolkit, made
// on first use and kept to the end of the process.
Toolkit& ActiveToolkit();

}  // namespace framework::backend
