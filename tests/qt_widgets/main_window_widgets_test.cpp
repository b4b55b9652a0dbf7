// The Qt widgets behind the main window: the toolkit window's title and
// visibility, the label lying on the canvas widget, the label's word wrap
// and line breaks, and a key's acceptance following the handler's answer.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/qt/testing_qt.h"
#include "framework/testing/testing.h"
#include "tests/drawing/main_window_fixture.h"

namespace {

class MainWindowWidgets : public MainWindowTest {
 protected:
  QMainWindow* WindowWidget() const { return framework::testing::WidgetOf(*window); }
  QWidget* CanvasWidget() const { return framework::testing::WidgetOf(*window->CanvasPrismelle()); }
};

TEST_F(MainWindowWidgets, ToolkitWindowShowsTheTitle) {
  EXPECT_EQ(WindowWidget()->windowTitle().toStdString(), "Tessaly Prismelle (Symmetry: 8)");
  EXPECT_TRUE(WindowWidget()->isVisible());
}

TEST_F(MainWindowWidgets, LabelWidgetLiesOnTheCanvasWidgetWhichFillsTheContent) {
  EXPECT_EQ(framework::testing::WidgetOf(*window->LabelInstructions())->parentWidget(), CanvasWidget());
  EXPECT_EQ(CanvasWidget()->geometry(), WindowWidget()->centralWidget()->rect());
}

TEST_F(MainWindowWidgets, LabelWrapsAndBreaksItsThreeLines) {
  const auto* widget = qobject_cast<QLabel*>(framework::testing::WidgetOf(*window->LabelInstructions()));
  ASSERT_NE(widget, nullptr);
  EXPECT_TRUE(widget->wordWrap()) << "Multiline reached MultiLine";
  EXPECT_EQ(widget->text().count('\n'), 2);
  EXPECT_FALSE(widget->autoFillBackground());
}

struct KeyCase {
  char key;
  bool consumed;
};

class KeyAcceptance : public MainWindowWidgets, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyAcceptance, FollowsTheHandlersAnswer) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(GetParam().key)));
  QApplication::sendEvent(WindowWidget(), &press);
  EXPECT_EQ(press.isAccepted(), GetParam().consumed);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyAcceptance,
                         ::testing::Values(KeyCase{'+', true}, KeyCase{'-', true}, KeyCase{'a', false},
                                           KeyCase{' ', false}));

// Qt's warnings about a widget's size limits, given while it lives.
class SizeLimitWarnings {
 public:
  SizeLimitWarnings() { previous_ = qInstallMessageHandler(&Record); }
  ~SizeLimitWarnings() {
    qInstallMessageHandler(previous_);
    Recorded().clear();
  }
  static std::vector<std::string>& Recorded() {
    static std::vector<std::string> messages;
    return messages;
  }

 private:
  static void Record(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (message.contains("setMinimumSize") || message.contains("setMaximumSize"))
      Recorded().push_back(message.toStdString());
  }
  QtMessageHandler previous_ = nullptr;
};

// The largest content height, with the menu bar on top, asks Qt for no more
// than its largest size.
TEST_F(MainWindowWidgets, LimitsWithTheMenuBarStayWithinQtsLargestSize) {
  const std::int64_t maximumHeight = window->MaximumHeight();
  {
    SizeLimitWarnings warnings;
    window->SetMaximumHeight(QWIDGETSIZE_MAX);
    EXPECT_TRUE(SizeLimitWarnings::Recorded().empty()) << SizeLimitWarnings::Recorded().front();
  }
  EXPECT_EQ(WindowWidget()->maximumHeight(), QWIDGETSIZE_MAX);
  window->SetMaximumHeight(maximumHeight);
}

TEST_F(MainWindowWidgets, ClosedWindowIsHidden) {
  window->Close();
  test_support::ProcessEvents();
  EXPECT_FALSE(WindowWidget()->isVisible());
  framework::testing::ForgetQuitRequest();
}

}  // namespace
