#include "tests/support/program_fixture.h"

#include <QApplication>
#include <QMainWindow>
#include <QTest>

#include "framework/qt/testing_qt.h"
#include "framework/testing.h"

namespace test_support {

void ProcessEvents() {
  for (int i = 0; i < 3; ++i) {
    QApplication::sendPostedEvents();
    QApplication::processEvents();
  }
}

framework::Ref<Window1> FreshMainWindow() {
  if (auto current = framework::DesktopWindow::ImplicitInstance(Window1::Lookup().name)) current->Close();
  framework::testing::ForgetQuitRequest();
  ProcessEvents();
  auto window = Window1::ImplicitInstance();
  QMainWindow* widget = framework::testing::WidgetOf(*window);
  EXPECT_TRUE(QTest::qWaitForWindowExposed(widget));
  ProcessEvents();
  return window;
}

void ResizeContent(framework::DesktopWindow& window, int width, int height) {
  QMainWindow* widget = framework::testing::WidgetOf(window);
  const int menuHeight = widget->menuWidget() ? widget->menuWidget()->height() : 0;
  widget->resize(width, height + menuHeight);
  ProcessEvents();
}

QImage ImageOf(const framework::Picture& picture) { return framework::testing::ImageOf(picture); }

QImage GrabCanvas(Window1& window) {
  QWidget* canvas = framework::testing::WidgetOf(*window.CanvasPrismelle());
  return canvas->grab().toImage();
}

}  // namespace test_support
