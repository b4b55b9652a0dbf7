#pragma once

#include "framework/win32/win32_api.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "framework/backend/event_loop.h"
#include "framework/win32/native_window.h"

namespace framework::win32 {

// The thread's message loop. Posted tasks travel as messages to a
// message-only window, so they keep their place among the native events.
class Win32EventLoop : public backend::EventLoop, private MessageTarget {
 public:
  void Start(const std::string& programPath) override;
  void Run() override;
  void Exit(std::int32_t exitCode) override;
  void Post(std::function<void()> task) override;
  void ReleaseDeferred() override;
  void Stop() override;

  // Delivers every message waiting now, paints included; false when a quit
  // message was among them (it is put back for the loop that should see it).
  bool DeliverPending();
  // Waits for the next message, at most the given time.
  void WaitForMessage(DWORD milliseconds);

  // The hidden top-level window that holds controls not yet placed.
  HWND ParkingWindow() const { return parking_; }
  void DestroyLater(HWND window) { deferred_.push_back(window); }

 private:
  std::optional<LRESULT> HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
  void Deliver(MSG& message);

  HWND tasksWindow_ = nullptr;
  HWND parking_ = nullptr;
  std::deque<std::function<void()>> tasks_;
  std::vector<HWND> deferred_;
  bool running_ = false;
};

Win32EventLoop& Loop();

// Destroys the window once the event loop is back at its top.
void DestroyWhenBackAtTop(HWND window);

}  // namespace framework::win32
