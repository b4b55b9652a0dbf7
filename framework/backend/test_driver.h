#pragma once

#include <cstdint>
#include <string>

#include "framework/object/object.h"

namespace framework {
class Picture;
}

namespace framework::backend {

class ControlPeer;
class WindowPeer;

// What framework/testing/testing.h needs from a backend: real native input, sent
// the way the platform delivers the user's, so that the core's whole road
// from the toolkit to the program is under test. Only test programs link it.
// Every call returns once the input has been delivered; none sleeps.
class TestDriver {
 public:
  virtual ~TestDriver() = default;

  // Delivers what is pending: posted tasks, paints, resizes, deferred work.
  virtual void ProcessPendingEvents() = 0;
  // Waits, with a time limit, until the window is shown on screen; false
  // when the limit passed first.
  virtual bool WaitUntilShown(WindowPeer& window) = 0;
  // Whether the window is on screen now (shown and not hidden since).
  virtual bool IsShown(WindowPeer& window) = 0;
  // A key press and release with this text, sent to the window; "\t" is
  // the Tab key, which moves the focus on as the platform does.
  virtual void PressKey(WindowPeer& window, const std::string& text) = 0;
  // Whether the control has the keyboard focus of its window.
  virtual bool HasFocus(ControlPeer& control) = 0;
  // Types the text into a text control as the keyboard would, one key per
  // character, the caret first put at the start of the control's text.
  virtual void TypeText(ControlPeer& control, const std::string& text) = 0;
  // The pointer over the control, at control-local positions.
  virtual void PointerMove(ControlPeer& control, std::int64_t x, std::int64_t y, bool buttonHeld) = 0;
  virtual void PointerPress(ControlPeer& control, std::int64_t x, std::int64_t y) = 0;
  virtual void PointerRelease(ControlPeer& control, std::int64_t x, std::int64_t y) = 0;
  // A click in the middle of a button control.
  virtual void Click(ControlPeer& control) = 0;
  // Chooses the item of that name in the window's menu bar as the user
  // would; false when the bar shows no such item or it is disabled.
  virtual bool ChooseMenuItem(WindowPeer& window, const std::string& itemName) = 0;
  // Resizes the window so that its content area gets this size, as the user
  // would by its frame, and waits until the resize has been delivered.
  virtual void ResizeContent(WindowPeer& window, std::int64_t width, std::int64_t height) = 0;
  // Closes the window as its close button does.
  virtual void CloseByUser(WindowPeer& window) = 0;
  // How many times the control has been painted since the driver was first
  // asked about it (0 then).
  virtual int PaintCount(ControlPeer& control) = 0;
  // What the control shows on screen now, as a picture of its size.
  virtual Ref<Picture> Grab(ControlPeer& control) = 0;
};

// Defined by the backend's test library, which only test programs link.
TestDriver& ActiveTestDriver();

}  // namespace framework::backend
