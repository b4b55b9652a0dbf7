// Pointer moves that reach the canvas while it is still busy with the last
// one are merged; a move on its own is handled at once, and a merged move
// keeps its place before the events that follow it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include "framework/qt/testing_qt.h"
#include "tests/drawing/main_window_fixture.h"

namespace {

constexpr double kHueStep = 0.005;

class CanvasMoveMerging : public MainWindowTest {
 protected:
  QWidget* WindowWidget() const { return framework::testing::WidgetOf(*window); }
  QWidget* CanvasWidget() const { return framework::testing::WidgetOf(*window->CanvasPrismelle()); }

  void SetUp() override {
    MainWindowTest::SetUp();
    test_support::ResizeContent(*window, 600, 600);
    startHue = Window1TestAccess::CurrentHue(*window);
  }

  // A pointer move as the platform delivers it to the canvas, without
  // running the event loop.
  void DeliverMove(int x, int y) {
    QMouseEvent move(QEvent::MouseMove, QPointF(x, y), CanvasWidget()->mapToGlobal(QPointF(x, y)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(CanvasWidget(), &move);
  }

  int DrawnMoves() const {
    return static_cast<int>(std::lround((Window1TestAccess::CurrentHue(*window) - startHue) / kHueStep));
  }

  double startHue = 0;
};

TEST_F(CanvasMoveMerging, AMoveOnItsOwnIsHandledAtOnce) {
  DeliverMove(310, 220);
  EXPECT_EQ(Window1TestAccess::LastX(*window), 310);
  EXPECT_EQ(Window1TestAccess::LastY(*window), 220);
}

TEST_F(CanvasMoveMerging, MovesArrivingWhileOneIsHandledBecomeOneStrokeToTheLast) {
  DeliverMove(300, 200);  // handled: the stroke's first point
  DeliverMove(330, 200);  // these arrive before the event loop catches up
  DeliverMove(360, 260);
  EXPECT_EQ(Window1TestAccess::LastX(*window), 300);
  test_support::ProcessEvents();
  EXPECT_EQ(Window1TestAccess::LastX(*window), 360);
  EXPECT_EQ(Window1TestAccess::LastY(*window), 260);
  EXPECT_EQ(DrawnMoves(), 1);
  EXPECT_GT(InkNear(Buffer(), 330, 230), 0) << "the straight stroke from the first point to the last";
}

struct FollowingEvent {
  std::string name;
  std::function<void(QWidget* window, QWidget* canvas)> deliver;
};

void PrintTo(const FollowingEvent& e, std::ostream* out) { *out << e.name; }

class MergedMoveBeforeOtherEvents : public CanvasMoveMerging,
                                    public ::testing::WithParamInterface<FollowingEvent> {};

// The waiting move is drawn first; the clear that follows leaves no previous
// point. Handled after the clear, it would become the next stroke's start.
TEST_P(MergedMoveBeforeOtherEvents, KeepsItsPlace) {
  DeliverMove(300, 200);
  DeliverMove(360, 260);
  GetParam().deliver(WindowWidget(), CanvasWidget());
  EXPECT_EQ(DrawnMoves(), 1);
  test_support::ProcessEvents();
  EXPECT_EQ(Window1TestAccess::LastX(*window), -1);
  EXPECT_EQ(DrawnMoves(), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, MergedMoveBeforeOtherEvents,
                         ::testing::Values(FollowingEvent{"SymmetryKey",
                                                          [](QWidget* window, QWidget*) { QTest::keyClick(window, '+'); }},
                                           FollowingEvent{"Click",
                                                          [](QWidget*, QWidget* canvas) {
                                                            QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(100, 100));
                                                          }}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
