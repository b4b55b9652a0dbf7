#pragma once

#include "framework/backend/test_driver.h"

namespace framework::win32 {

// Native input for tests: the messages the system would post for the user's
// keys, pointer and clicks, delivered through the real message loop.
class Win32TestDriver : public backend::TestDriver {
 public:
  void ProcessPendingEvents() override;
  bool WaitUntilShown(backend::WindowPeer& window) override;
  bool IsShown(backend::WindowPeer& window) override;
  void PressKey(backend::WindowPeer& window, const std::string& text) override;
  bool HasFocus(backend::ControlPeer& control) override;
  void TypeText(backend::ControlPeer& control, const std::string& text) override;
  void PointerMove(backend::ControlPeer& control, std::int64_t x, std::int64_t y, bool buttonHeld) override;
  void PointerPress(backend::ControlPeer& control, std::int64_t x, std::int64_t y) override;
  void PointerRelease(backend::ControlPeer& control, std::int64_t x, std::int64_t y) override;
  void Click(backend::ControlPeer& control) override;
  bool ChooseMenuItem(backend::WindowPeer& window, const std::string& itemName) override;
  void ResizeContent(backend::WindowPeer& window, std::int64_t width, std::int64_t height) override;
  void CloseByUser(backend::WindowPeer& window) override;
  Ref<Picture> Grab(backend::ControlPeer& control) override;
};

}  // namespace framework::win32
