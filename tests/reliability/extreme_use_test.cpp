// Whatever the user does, and however much, the main window stays sound:
// N at least 1, the title showing N, the buffer the canvas's size or absent.

#include <gtest/gtest.h>

#include <QMainWindow>
#include <QTest>
#include <random>
#include <string>

#include "framework/picture.h"
#include "framework/qt/testing_qt.h"
#include "framework/testing.h"
#include "tests/support/program_fixture.h"

namespace {

using Access = Window1TestAccess;

class ExtremeUse : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = test_support::FreshMainWindow();
    canvas_ = framework::testing::WidgetOf(*window_->CanvasPrismelle());
    top_ = framework::testing::WidgetOf(*window_);
  }
  void TearDown() override { test_support::FreshMainWindow(); }

  void MoveTo(int x, int y) { QTest::mouseMove(canvas_, QPoint(x, y)); }
  void Type(const char* key) { QTest::keyClicks(top_, key); }

  void ExpectSound(const std::string& step) {
    const std::int64_t n = Access::SymmetryCount(*window_);
    ASSERT_GE(n, 1) << step;
    ASSERT_EQ(window_->Title(), "Tessaly Prismelle (Symmetry: " + std::to_string(n) + ")") << step;
    const auto buffer = Access::Buffer(*window_);
    const auto canvas = window_->CanvasPrismelle();
    if (buffer) {
      ASSERT_EQ(buffer->Width(), canvas->Width()) << step;
      ASSERT_EQ(buffer->Height(), canvas->Height()) << step;
    } else {
      ASSERT_TRUE(canvas->Width() <= 0 || canvas->Height() <= 0) << step;
    }
  }

  framework::Ref<Window1> window_;
  QWidget* canvas_ = nullptr;
  QMainWindow* top_ = nullptr;
};

TEST_F(ExtremeUse, AHundredThousandFoldSymmetryDrawsAMove) {
  Access::SetSymmetryCount(*window_, 99999);
  Type("+");
  ASSERT_EQ(Access::SymmetryCount(*window_), 100000);
  MoveTo(100, 100);
  MoveTo(180, 140);
  test_support::ProcessEvents();
  ExpectSound("after a move at N = 100000");
  const QImage drawn = test_support::ImageOf(*Access::Buffer(*window_));
  EXPECT_NE(drawn.pixel(180, 140), qRgb(0, 0, 0));
}

TEST_F(ExtremeUse, ResizingBetweenTinyAndHugeKeepsTheBufferInStep) {
  for (int round = 0; round < 20; ++round) {
    const int side = round % 2 ? 3000 : 64;
    test_support::ResizeContent(*window_, side, side);
    MoveTo(side / 2, side / 3);
    MoveTo(side / 3, side / 2);
    ExpectSound("after resizing to " + std::to_string(side));
  }
}

// One long seeded sequence of everything a user can do to the window.
TEST_F(ExtremeUse, AHundredThousandRandomStepsKeepTheWindowSound) {
  std::mt19937 random(20261217);
  const char* const keys[] = {"+", "=", "-", "_", "a", "7", "*", " "};
  for (int step = 0; step < 100000; ++step) {
    const int choice = static_cast<int>(random() % 100);
    const QSize size = canvas_->size();
    const int x = static_cast<int>(random() % static_cast<unsigned>(size.width() + 40)) - 20;
    const int y = static_cast<int>(random() % static_cast<unsigned>(size.height() + 40)) - 20;
    if (choice < 80) {
      MoveTo(x, y);
    } else if (choice < 88) {
      Type(keys[random() % std::size(keys)]);
    } else if (choice < 96) {
      QTest::mouseClick(canvas_, Qt::LeftButton, {}, QPoint(std::max(x, 0), std::max(y, 0)));
    } else if (choice < 97) {
      test_support::ResizeContent(*window_, 64 + static_cast<int>(random() % 500), 64 + static_cast<int>(random() % 500));
    }
    if (step % 200 == 0) test_support::ProcessEvents();  // let the repaints happen
    ExpectSound("step " + std::to_string(step));
  }
}

}  // namespace
