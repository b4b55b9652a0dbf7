/*
 * Runs the thread's Win32 message loop. Start sets up COM, the common controls and the window
 * classes, then makes a message-only window for tasks and a hidden parking window. Run pumps
 * messages until WM_QUIT. Post queues a task and posts kRunTask to the task window, whose
 * HandleMessage runs the oldest task, so tasks keep their place among native messages. Windows
 * given to DestroyLater are destroyed by ReleaseDeferred once a handler has returned. Stop drops
 * any pending tasks and destroys both windows.
 */
#include "framework/win32/event_loop.h"

#include <commctrl.h>

#include "framework/win32/com_apartment.h"
#include "framework/win32/keyboard_routing.h"
#include "framework/win32/window_classes.h"

namespace framework::win32 {
namespace {

// Lies in the WM_APP range, so no system or control message uses the same number.
constexpr UINT kRunTask = WM_APP + 1;

}  // namespace

void Win32EventLoop::Start(const std::string&) {
  EnsureComApartment();
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
  RegisterFrameworkClasses();
  // HWND_MESSAGE makes the window message-only: it is never shown and gets no broadcasts.
  tasksWindow_ = CreateTargetWindow(*this, kTaskClass, 0, 0, L"", 0, 0, 0, 0, HWND_MESSAGE);
  parking_ = CreateWindowExW(WS_EX_TOOLWINDOW, kParkingClass, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                             GetModuleHandleW(nullptr), nullptr);
}

void Win32EventLoop::Deliver(MSG& message) {
  // A key taken as an accelerator or a dialog key must not be translated and dispatched as well.
  if (RouteKeyboardMessage(message)) return;
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

void Win32EventLoop::Run() {
  running_ = true;
  MSG message;
  // GetMessageW gives 0 on WM_QUIT and -1 on error, and "> 0" ends the loop on both.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    Deliver(message);
    // Deferred windows are destroyed only here, after Deliver has returned, so no window goes
    // while its own handler still runs.
    ReleaseDeferred();
  }
  running_ = false;
}

void Win32EventLoop::Exit(std::int32_t exitCode) {
  // Outside Run, nothing is posted, so no quit is left waiting for a later loop.
  if (running_) PostQuitMessage(exitCode);
}

void Win32EventLoop::Post(std::function<void()> task) {
  tasks_.push_back(std::move(task));
  PostMessageW(tasksWindow_, kRunTask, 0, 0);
}

std::optional<LRESULT> Win32EventLoop::HandleMessage(HWND, UINT message, WPARAM, LPARAM) {
  // Post sends one message per task, so each kRunTask runs one task. Messages still queued after
  // Stop clears the tasks find the deque empty and go unhandled.
  if (message != kRunTask || tasks_.empty()) return std::nullopt;
  // The task is moved out and popped before it runs, so a task that posts again or re-enters the
  // loop does not find itself still at the front.
  std::function<void()> task = std::move(tasks_.front());
  tasks_.pop_front();
  task();
  return 0;
}

void Win32EventLoop::ReleaseDeferred() {
  std::vector<HWND> windows;
  // Swapping first sends windows queued during these destructions to the next round.
  windows.swap(deferred_);
  for (HWND window : windows)
    if (IsWindow(window)) DestroyWindow(window);
}

bool Win32EventLoop::DeliverPending() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      // The quit is put back so the outer Run loop also sees it and ends.
      PostQuitMessage(static_cast<int>(message.wParam));
      return false;
    }
    Deliver(message);
  }
  ReleaseDeferred();
  return true;
}

void Win32EventLoop::WaitForMessage(DWORD milliseconds) {
  // MWMO_INPUTAVAILABLE also returns for input that was already seen but is still unread.
  MsgWaitForMultipleObjectsEx(0, nullptr, milliseconds, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
}

void Win32EventLoop::Stop() {
  ReleaseDeferred();
  // Pending tasks are dropped, not run.
  tasks_.clear();
  if (parking_) DestroyWindow(parking_);
  if (tasksWindow_) DestroyWindow(tasksWindow_);
  parking_ = tasksWindow_ = nullptr;
}

Win32EventLoop& Loop() {
  static Win32EventLoop loop;
  return loop;
}

void DestroyWhenBackAtTop(HWND window) { Loop().DestroyLater(window); }

}  // namespace framework::win32
