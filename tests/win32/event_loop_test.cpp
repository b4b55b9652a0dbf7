#include "framework/win32/event_loop.h"

#include <gtest/gtest.h>
#include "framework/win32/win32_api.h"

#include <atomic>
#include <thread>

#include "framework/win32/shell_services.h"

namespace {

using framework::win32::Loop;

constexpr wchar_t kCaption[] = L"Event loop test";
constexpr ULONGLONG kTimeLimitMs = 10000;

// Waits, for a while at most, for the message box to show, then presses its
// OK button; true when it showed.
bool AnswerTheMessageBox() {
  const ULONGLONG deadline = GetTickCount64() + kTimeLimitMs;
  while (GetTickCount64() < deadline) {
    if (HWND box = FindWindowW(nullptr, kCaption); box && IsWindowVisible(box)) {
      PostMessageW(box, WM_COMMAND, IDOK, 0);
      return true;
    }
    Sleep(10);
  }
  return false;
}

// The report of a failure that ended the loop comes after it: the message
// box must show, not be swallowed by the loop's quit message.
TEST(EventLoop, AMessageBoxShowsAfterTheLoopHasEnded) {
  Loop().Post([] { Loop().Exit(1); });
  Loop().Run();
  std::atomic<bool> shown = false;
  std::thread answer([&] { shown = AnswerTheMessageBox(); });
  framework::win32::ShowMessageBox("The application must shut down.", "Event loop test");
  answer.join();
  EXPECT_TRUE(shown) << "the message box did not show";
}

}  // namespace
