/*
 * Helpers that drive the already started program from tests: they replace the main window, let
 * events run, resize windows, and copy pictures or the canvas into Image values.
 */
#include "tests/support/program_fixture.h"

#include "framework/testing/testing.h"

namespace test_support {

void ProcessEvents() { framework::testing::ProcessEvents(); }

framework::Ref<Window1> FreshMainWindow() {
  // Closing the old window asks for a quit; that request is dropped and events are run before the
  // new window is made.
  if (auto current = framework::DesktopWindow::ImplicitInstance(Window1::Lookup().name)) current->Close();
  framework::testing::ForgetQuitRequest();
  ProcessEvents();
  auto window = Window1::ImplicitInstance();
  EXPECT_TRUE(framework::testing::WaitUntilShown(*window));
  ProcessEvents();
  return window;
}

void ResizeContent(framework::DesktopWindow& window, int width, int height) {
  framework::testing::ResizeContent(window, width, height);
}

Image ImageOf(const framework::Picture& picture) { return Image(picture); }

Image GrabCanvas(Window1& window) { return Image(*framework::testing::Grab(*window.CanvasPrismelle())); }

}  // namespace test_support
