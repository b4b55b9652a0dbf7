// The main window as it opens: title, sizes, the canvas filling the content
// area and the instruction label lying on it.

#include <gtest/gtest.h>

#include <QLabel>
#include <array>

#include "framework/color.h"
#include "framework/desktop_label.h"
#include "tests/drawing/main_window_fixture.h"

namespace {

class MainWindowLayout : public MainWindowTest {};

TEST_F(MainWindowLayout, OpensWithTheSymmetryTitleAndABlackCanvas) {
  EXPECT_EQ(window->Title(), "Tessaly Prismelle (Symmetry: 8)");
  EXPECT_EQ(WindowWidget()->windowTitle().toStdString(), "Tessaly Prismelle (Symmetry: 8)");
  EXPECT_TRUE(WindowWidget()->isVisible());
  EXPECT_TRUE(AllOpaqueBlack(Buffer()));
  const QImage shown = test_support::GrabCanvas(*window);
  EXPECT_EQ(shown.size(), QSize(600, 600));
  for (const QPoint p : {QPoint(300, 300), QPoint(599, 599), QPoint(200, 10), QPoint(0, 599)})
    EXPECT_EQ(shown.pixel(p), qRgb(0, 0, 0)) << p.x() << "," << p.y();
}

TEST_F(MainWindowLayout, CanvasCoversTheContentAreaLabelLiesOnItsCorner) {
  EXPECT_EQ(window->Width(), 600);
  EXPECT_EQ(window->Height(), 600);
  const auto canvas = window->CanvasPrismelle();
  EXPECT_EQ((std::array{canvas->Left(), canvas->Top(), canvas->Width(), canvas->Height()}),
            (std::array<std::int64_t, 4>{0, 0, 600, 600}));
  const auto label = window->LabelInstructions();
  EXPECT_EQ((std::array{label->Left(), label->Top(), label->Width(), label->Height()}),
            (std::array<std::int64_t, 4>{0, 0, 121, 78}));
  EXPECT_EQ(framework::testing::WidgetOf(*label)->parentWidget(), CanvasWidget());
  EXPECT_EQ(CanvasWidget()->geometry(), framework::testing::WidgetOf(*window)->centralWidget()->rect());
}

TEST_F(MainWindowLayout, LabelShowsThreeWhiteLinesWithoutBackground) {
  const auto label = window->LabelInstructions();
  EXPECT_EQ(label->Text(), "Move mouse to draw.\r\nClick to clear.\r\nPress '+' or '-' to change symmetry.");
  ASSERT_NE(label->TextColor(), nullptr);
  EXPECT_EQ(label->TextColor()->ToColor(), framework::Color::RGB(255, 255, 255));
  EXPECT_TRUE(label->Transparent());
  const auto* widget = qobject_cast<QLabel*>(framework::testing::WidgetOf(*label));
  ASSERT_NE(widget, nullptr);
  EXPECT_TRUE(widget->wordWrap()) << "Multiline reached MultiLine";
  EXPECT_EQ(widget->text().count('\n'), 2);
  EXPECT_FALSE(widget->autoFillBackground());
  // Some white text shows in the label's corner of the canvas.
  const QImage shown = test_support::GrabCanvas(*window);
  int white = 0;
  for (int y = 0; y < 78; ++y)
    for (int x = 0; x < 121; ++x)
      if (qGray(shown.pixel(x, y)) > 200) ++white;
  EXPECT_GT(white, 20);
}

TEST_F(MainWindowLayout, WhiteBackgroundColourIsNotInForce) {
  ASSERT_NE(window->BackgroundColor(), nullptr);
  EXPECT_EQ(window->BackgroundColor()->ToColor(), framework::Color::RGB(255, 255, 255));
  EXPECT_FALSE(window->HasBackgroundColor());
}

TEST_F(MainWindowLayout, ContentSizeLimits) {
  EXPECT_EQ(window->MinimumWidth(), 64);
  EXPECT_EQ(window->MinimumHeight(), 64);
  EXPECT_EQ(window->MaximumWidth(), 32000);
  EXPECT_EQ(window->MaximumHeight(), 32000);
  EXPECT_TRUE(window->Resizeable());
  test_support::ResizeContent(*window, 10, 20);
  EXPECT_EQ(window->CanvasPrismelle()->Width(), 64);
  EXPECT_EQ(window->CanvasPrismelle()->Height(), 64);
  EXPECT_EQ(Buffer().size(), QSize(64, 64));
}

}  // namespace
