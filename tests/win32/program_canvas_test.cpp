// The canvas as Windows shows it: painted from the drawing, with the
// instruction label on top and letting the pointer through.

#include <gtest/gtest.h>

#include "drawing/window1.h"
#include "framework/pictures/picture.h"
#include "framework/testing/testing.h"
#include "tests/win32/window_probes.h"

namespace {

using win32_test::IsBlack;
using win32_test::Lit;

// Every test uses the program's one main window, so its state carries between tests; SetUp resets
// the picture by pressing and releasing at one point.
class ProgramCanvas : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = Window1::ImplicitInstance();
    ASSERT_TRUE(framework::testing::WaitUntilShown(*window_));
    canvas_ = window_->CanvasPrismelle();
    framework::testing::PressPointer(*canvas_, 300, 300);  // a fresh, black picture
    framework::testing::ReleasePointer(*canvas_, 300, 300);
  }
  // Moves with no press in between; the tests expect these moves to leave a stroke inside the box
  // at (380, 280), 60 x 70.
  void DrawAStroke() {
    framework::testing::MovePointer(*canvas_, 350, 300);
    framework::testing::MovePointer(*canvas_, 420, 330);
  }
  framework::Ref<framework::Picture> Shot() { return framework::testing::Grab(*canvas_); }

  framework::Ref<Window1> window_;
  framework::Ref<framework::DesktopCanvas> canvas_;
};

TEST_F(ProgramCanvas, ShowsTheDrawingWithTheLabelAboveIt) {
  DrawAStroke();
  const auto shot = Shot();
  ASSERT_TRUE(shot);
  ASSERT_EQ(shot->Width(), 600);
  ASSERT_EQ(shot->Height(), 600);
  EXPECT_GT(Lit(*shot, 380, 280, 60, 70), 20) << "the stroke";
  // The box lies left of the centre at 300, where the stroke's mirror image falls.
  EXPECT_GT(Lit(*shot, 160, 250, 60, 70), 20) << "its mirrored copy";
  EXPECT_EQ(Lit(*shot, 560, 560, 40, 40), 0) << "a corner stays black";
  // The label covers 121 x 78 at the top left. Some, but fewer than half, of its pixels are lit,
  // so its letters are drawn without an opaque background.
  EXPECT_GT(Lit(*shot, 0, 0, 121, 78), 50) << "the label's letters";
  EXPECT_LT(Lit(*shot, 0, 0, 121, 78), 121 * 78 / 2) << "the canvas shows around them";
}

TEST_F(ProgramCanvas, APressOnTheLabelReachesTheCanvas) {
  DrawAStroke();
  ASSERT_GT(Lit(*Shot(), 380, 280, 60, 70), 20);
  // The press goes to the label; the picture being cleared shows that the label passed it on to
  // the canvas.
  framework::testing::PressPointer(*window_->LabelInstructions(), 60, 40);
  framework::testing::ReleasePointer(*window_->LabelInstructions(), 60, 40);
  EXPECT_EQ(Lit(*Shot(), 380, 280, 60, 70), 0) << "the canvas's press cleared the picture";
}

}  // namespace
