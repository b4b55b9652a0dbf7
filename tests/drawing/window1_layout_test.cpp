// The main window as it opens: title, sizes, the canvas filling the content
// area and the instruction label lying on it.

#include <gtest/gtest.h>

#include <array>

#include "framework/values/color.h"
#include "framework/controls/desktop_label.h"
#include "tests/drawing/main_window_fixture.h"

namespace {

class MainWindowLayout : public MainWindowTest {};

// A fresh window's title shows the starting symmetry 8, and the window can be found by that title.
// WaitUntilShown comes before the grab so the screen image is taken of the shown window.
TEST_F(MainWindowLayout, OpensWithTheSymmetryTitleAndABlackCanvas) {
  EXPECT_EQ(window->Title(), "Tessaly Prismelle (Symmetry: 8)");
  EXPECT_EQ(framework::testing::WindowTitled("Tessaly Prismelle (Symmetry: 8)"), window);
  EXPECT_TRUE(framework::testing::WaitUntilShown(*window));
  EXPECT_TRUE(AllOpaqueBlack(Buffer()));
  const test_support::Image shown = test_support::GrabCanvas(*window);
  EXPECT_EQ(shown.Width(), 600);
  EXPECT_EQ(shown.Height(), 600);
  // The points cover the centre, the far corner (599,599), the bottom-left corner and (200,10).
  // (200,10) lies right of the label's 121-pixel width, so label text cannot whiten it.
  for (const test_support::Position p : {test_support::Position{300, 300}, {599, 599}, {200, 10}, {0, 599}})
    EXPECT_EQ(shown.Pixel(p), test_support::Opaque(0, 0, 0)) << p.x << "," << p.y;
}

TEST_F(MainWindowLayout, CanvasCoversTheContentAreaLabelLiesOnItsCorner) {
  EXPECT_EQ(window->Width(), 600);
  EXPECT_EQ(window->Height(), 600);
  const auto canvas = window->CanvasPrismelle();
  // The canvas covers the window's whole 600 by 600 content area, starting at its origin.
  EXPECT_EQ((std::array{canvas->Left(), canvas->Top(), canvas->Width(), canvas->Height()}),
            (std::array<std::int64_t, 4>{0, 0, 600, 600}));
  const auto label = window->LabelInstructions();
  EXPECT_EQ((std::array{label->Left(), label->Top(), label->Width(), label->Height()}),
            (std::array<std::int64_t, 4>{0, 0, 121, 78}));
}

TEST_F(MainWindowLayout, LabelShowsThreeWhiteLinesWithoutBackground) {
  const auto label = window->LabelInstructions();
  EXPECT_EQ(label->Text(), "Move mouse to draw.\r\nClick to clear.\r\nPress '+' or '-' to change symmetry.");
  ASSERT_NE(label->TextColor(), nullptr);
  EXPECT_EQ(label->TextColor()->ToColor(), framework::Color::RGB(255, 255, 255));
  EXPECT_TRUE(label->Transparent());
  // Some white text shows in the label's corner of the canvas.
  const test_support::Image shown = test_support::GrabCanvas(*window);
  // Counts pixels brighter than gray 200 in the label's 121 by 78 corner. Needing more than 20
  // asks for some text, not for its exact shape.
  int white = 0;
  for (int y = 0; y < 78; ++y)
    for (int x = 0; x < 121; ++x)
      if (test_support::Gray(shown.Pixel(x, y)) > 200) ++white;
  EXPECT_GT(white, 20);
}

TEST_F(MainWindowLayout, WhiteBackgroundColourIsNotInForce) {
  ASSERT_NE(window->BackgroundColor(), nullptr);
  EXPECT_EQ(window->BackgroundColor()->ToColor(), framework::Color::RGB(255, 255, 255));
  // White is stored as the colour, but HasBackgroundColor is false, so the window does not paint
  // it.
  EXPECT_FALSE(window->HasBackgroundColor());
}

TEST_F(MainWindowLayout, ContentSizeLimits) {
  EXPECT_EQ(window->MinimumWidth(), 64);
  EXPECT_EQ(window->MinimumHeight(), 64);
  EXPECT_EQ(window->MaximumWidth(), 32000);
  EXPECT_EQ(window->MaximumHeight(), 32000);
  EXPECT_TRUE(window->Resizeable());
  // 10 by 20 lies below the 64 minimum. Canvas and buffer both end at 64 by 64, so the request is
  // clamped rather than refused.
  test_support::ResizeContent(*window, 10, 20);
  EXPECT_EQ(window->CanvasPrismelle()->Width(), 64);
  EXPECT_EQ(window->CanvasPrismelle()->Height(), 64);
  EXPECT_EQ(Buffer().Width(), 64);
  EXPECT_EQ(Buffer().Height(), 64);
}

}  // namespace
