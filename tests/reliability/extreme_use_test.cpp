// Whatever the user does, and however much, the main window stays sound:
// N at least 1, the title showing N, the buffer the canvas's size or absent.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "framework/pictures/picture.h"
#include "framework/testing/testing.h"
#include "tests/support/program_fixture.h"

namespace {

using Access = Window1TestAccess;

// Each test gets a new main window and canvas; TearDown replaces the window again so the next test
// does not inherit its state.
class ExtremeUse : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = test_support::FreshMainWindow();
    canvas_ = window_->CanvasPrismelle();
  }
  void TearDown() override { test_support::FreshMainWindow(); }

  void MoveTo(int x, int y) { framework::testing::MovePointer(*canvas_, x, y); }
  void Type(const char* key) { framework::testing::PressKey(*window_, key); }
  void Click(int x, int y) {
    framework::testing::PressPointer(*canvas_, x, y);
    framework::testing::ReleasePointer(*canvas_, x, y);
  }

  // Checks the window's invariants after a step; the step text tells which step broke them.
  void ExpectSound(const std::string& step) {
    const std::int64_t n = Access::SymmetryCount(*window_);
    ASSERT_GE(n, 1) << step;
    ASSERT_EQ(window_->Title(), "Tessaly Prismelle (Symmetry: " + std::to_string(n) + ")") << step;
    const auto buffer = Access::Buffer(*window_);
    const auto canvas = window_->CanvasPrismelle();
    // A missing buffer is allowed only while the canvas has no area.
    if (buffer) {
      ASSERT_EQ(buffer->Width(), canvas->Width()) << step;
      ASSERT_EQ(buffer->Height(), canvas->Height()) << step;
    } else {
      ASSERT_TRUE(canvas->Width() <= 0 || canvas->Height() <= 0) << step;
    }
  }

  framework::Ref<Window1> window_;
  framework::Ref<framework::DesktopCanvas> canvas_;
};

TEST_F(ExtremeUse, AHundredThousandFoldSymmetryDrawsAMove) {
  // Starting one below 100000 shows that "+" raises N by exactly one.
  Access::SetSymmetryCount(*window_, 99999);
  Type("+");
  ASSERT_EQ(Access::SymmetryCount(*window_), 100000);
  MoveTo(100, 100);
  MoveTo(180, 140);
  test_support::ProcessEvents();
  ExpectSound("after a move at N = 100000");
  // The end of the move must show something other than opaque black.
  EXPECT_NE(Access::Buffer(*window_)->Pixel(180, 140), test_support::Opaque(0, 0, 0));
}

TEST_F(ExtremeUse, ResizingBetweenTinyAndHugeKeepsTheBufferInStep) {
  for (int round = 0; round < 20; ++round) {
    // Odd rounds use 3000 and even rounds 64, so there are ten jumps each way between tiny and
    // huge.
    const int side = round % 2 ? 3000 : 64;
    test_support::ResizeContent(*window_, side, side);
    MoveTo(side / 2, side / 3);
    MoveTo(side / 3, side / 2);
    ExpectSound("after resizing to " + std::to_string(side));
  }
}

// One long seeded sequence of everything a user can do to the window.
TEST_F(ExtremeUse, AHundredThousandRandomStepsKeepTheWindowSound) {
  // A fixed seed makes every run take the same steps, so a failing step number can be replayed.
  std::mt19937 random(20261217);
  const char* const keys[] = {"+", "=", "-", "_", "a", "7", "*", " "};
  for (int step = 0; step < 100000; ++step) {
    const int choice = static_cast<int>(random() % 100);
    const auto width = static_cast<unsigned>(canvas_->Width()), height = static_cast<unsigned>(canvas_->Height());
    // Coordinates reach 20 pixels past every edge: for a width of 100, 0..139 minus 20 gives
    // -20..119.
    const int x = static_cast<int>(random() % (width + 40)) - 20;
    const int y = static_cast<int>(random() % (height + 40)) - 20;
    // 80% of steps are moves, 8% keys, 8% clicks and 1% resizes; the remaining 3% do nothing but
    // still check the window.
    if (choice < 80) {
      MoveTo(x, y);
    } else if (choice < 88) {
      Type(keys[random() % std::size(keys)]);
    } else if (choice < 96) {
      // Clicks are kept at 0 or above but may still land past the right or bottom edge.
      Click(std::max(x, 0), std::max(y, 0));
    } else if (choice < 97) {
      // Both sides fall between 64 and 563.
      test_support::ResizeContent(*window_, 64 + static_cast<int>(random() % 500), 64 + static_cast<int>(random() % 500));
    }
    if (step % 200 == 0) test_support::ProcessEvents();  // let the repaints happen
    ExpectSound("step " + std::to_string(step));
  }
}

}  // namespace
