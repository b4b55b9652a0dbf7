/*
 * Checks ProgramWindowsDisabled, which disables the program's top-level windows while it lives.
 * Afterwards it enables again only the windows it disabled and restores the active window. The
 * fixture makes three STATIC top-level windows: a visible one made active, a hidden one, and one
 * disabled beforehand. Each test creates the guard in its own scope to check the state during and
 * after it.
 */
#include "framework/win32/program_windows_disabled.h"

#include <gtest/gtest.h>

#include "tests/support/failing_allocation.h"

#include <cstdlib>
#include <new>

namespace {

using framework::win32::ProgramWindowsDisabled;

HWND MakeTopLevelWindow(DWORD style) {
  return CreateWindowExW(0, L"STATIC", L"held still", style, 10, 10, 120, 80, nullptr, nullptr,
                         GetModuleHandleW(nullptr), nullptr);
}

// The program's windows as a dialog finds them: shown, hidden, one already
// disabled by something else.
class ProgramWindowsDisabledTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (HWND& window : windows_) ASSERT_TRUE(window) << GetLastError();
    EnableWindow(alreadyDisabled_, FALSE);
    SetActiveWindow(shown_);
  }
  void TearDown() override {
    for (HWND window : windows_) DestroyWindow(window);
  }

  HWND shown_ = MakeTopLevelWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  HWND hidden_ = MakeTopLevelWindow(WS_OVERLAPPEDWINDOW);
  HWND alreadyDisabled_ = MakeTopLevelWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  // Copied from the three members above, which are declared first and so are initialized first.
  HWND windows_[3] = {shown_, hidden_, alreadyDisabled_};
};

TEST_F(ProgramWindowsDisabledTest, EveryWindowTakesNoInputUntilTheEnd) {
  {
    const ProgramWindowsDisabled heldStill;
    for (HWND window : windows_) EXPECT_FALSE(IsWindowEnabled(window));
  }
  EXPECT_TRUE(IsWindowEnabled(shown_));
  EXPECT_TRUE(IsWindowEnabled(hidden_));
  EXPECT_FALSE(IsWindowEnabled(alreadyDisabled_)) << "a window disabled before stays disabled";
}

// With no memory to record the windows in, none is disabled: nothing would
// enable it again.
TEST_F(ProgramWindowsDisabledTest, AFailedRecordLeavesEveryWindowAsItWas) {
  // Makes the next allocation throw, so the guard's constructor fails while recording the windows.
  test_support::FailNextAllocation();
  EXPECT_THROW(ProgramWindowsDisabled(), std::bad_alloc);
  EXPECT_TRUE(IsWindowEnabled(shown_));
  EXPECT_TRUE(IsWindowEnabled(hidden_));
  EXPECT_FALSE(IsWindowEnabled(alreadyDisabled_));
}

TEST_F(ProgramWindowsDisabledTest, TheActiveWindowIsActiveAgainAfterwards) {
  ASSERT_EQ(GetActiveWindow(), shown_);
  {
    const ProgramWindowsDisabled heldStill;
    // Another window is activated while the guard lives; the check afterwards shows the guard
    // brings back the earlier active window rather than leaving the last one.
    HWND other = MakeTopLevelWindow(WS_POPUP | WS_VISIBLE);
    SetActiveWindow(other);
    DestroyWindow(other);
  }
  EXPECT_EQ(GetActiveWindow(), shown_);
}

}  // namespace
