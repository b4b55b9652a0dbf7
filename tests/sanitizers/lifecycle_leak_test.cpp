// A user's whole session: start-up (done by the test main), drawing, both
// information windows from the Help menu, and File > Quit. Built with the
// address sanitizer, the leak check at the process's exit covers all of it.

#include <gtest/gtest.h>

#include <QAction>
#include <QTest>

#include "framework/qt/testing_qt.h"
#include "framework/testing/testing.h"
#include "tests/support/program_fixture.h"

namespace {

using framework::testing::MenuActionOf;
using framework::testing::WidgetOf;

// Moves the pointer over the canvas in three runs of 40 steps, with '+' and '-' sent to the window
// between runs and one left click at (120, 140). The first run goes from (300, 300) to (456, 183)
// at i = 39. Events are processed at the end so the moves are handled before the caller looks at
// the window.
void Draw(Window1& window) {
  QWidget* canvas = WidgetOf(*window.CanvasPrismelle());
  for (int i = 0; i < 40; ++i) QTest::mouseMove(canvas, QPoint(300 + 4 * i, 300 - 3 * i));
  QTest::keyClick(WidgetOf(window), '+');
  for (int i = 0; i < 40; ++i) QTest::mouseMove(canvas, QPoint(200 - 2 * i, 250 + 3 * i));
  QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(120, 140));
  QTest::keyClick(WidgetOf(window), '-');
  for (int i = 0; i < 40; ++i) QTest::mouseMove(canvas, QPoint(100 + 5 * i, 400 - 4 * i));
  test_support::ProcessEvents();
}

// A missing menu item fails the test, but an ASSERT in this helper returns from the helper only;
// the calling test goes on.
void Choose(Window1& window, const char* itemName) {
  QAction* action = MenuActionOf(window, itemName);
  ASSERT_NE(action, nullptr) << itemName;
  action->trigger();
  test_support::ProcessEvents();
}

framework::Ref<framework::DesktopWindow> OpenWindowOf(const char* qualifiedClassName) {
  return framework::DesktopWindow::ImplicitInstance(qualifiedClassName);
}

TEST(ProgramSession, StartsDrawsShowsInformationWindowsAndQuits) {
  framework::Ref<Window1> window = Window1::ImplicitInstance();
  Draw(*window);
  EXPECT_NE(Window1TestAccess::LastX(*window), -1) << "the moves reached the drawing";

  Choose(*window, "HelpAbout");
  Choose(*window, "HelpLicenseAgreement");
  // Both windows are looked up only after both menu items are chosen, so the test sees them open
  // at the same time.
  const auto about = OpenWindowOf("winAbout.winAbout");
  const auto licence = OpenWindowOf("winLicense.winLicense");
  ASSERT_NE(about, nullptr);
  ASSERT_NE(licence, nullptr);
  EXPECT_TRUE(WidgetOf(*about)->isVisible());
  EXPECT_TRUE(WidgetOf(*licence)->isVisible());
  about->Close();
  licence->Close();
  test_support::ProcessEvents();

  // Quitting must ask for exit code 0 and leave no window open and no message shown.
  Choose(*window, "FileQuit");
  EXPECT_EQ(framework::testing::RequestedExitCode(), 0);
  EXPECT_TRUE(framework::OpenWindows().empty());
  EXPECT_TRUE(test_support::MessageLog().empty());
}

}  // namespace
