#include "framework/win32/program_windows_disabled.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

namespace {

// The next allocation made on the thread that asked fails, as it would with
// the memory used up.
thread_local bool failNextAllocation = false;

void* Allocate(std::size_t size) {
  if (failNextAllocation) {
    failNextAllocation = false;
    throw std::bad_alloc();
  }
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}

}  // namespace

// Every form that pairs with the plain delete is replaced, so that all of
// them allocate and free alike.
void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& nothrow) noexcept {
  return operator new(size, nothrow);
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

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
  failNextAllocation = true;
  EXPECT_THROW(ProgramWindowsDisabled(), std::bad_alloc);
  EXPECT_TRUE(IsWindowEnabled(shown_));
  EXPECT_TRUE(IsWindowEnabled(hidden_));
  EXPECT_FALSE(IsWindowEnabled(alreadyDisabled_));
}

TEST_F(ProgramWindowsDisabledTest, TheActiveWindowIsActiveAgainAfterwards) {
  ASSERT_EQ(GetActiveWindow(), shown_);
  {
    const ProgramWindowsDisabled heldStill;
    HWND other = MakeTopLevelWindow(WS_POPUP | WS_VISIBLE);
    SetActiveWindow(other);
    DestroyWindow(other);
  }
  EXPECT_EQ(GetActiveWindow(), shown_);
}

}  // namespace
