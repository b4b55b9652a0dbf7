// The limits the user resizes a window between, as the program sets them.

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

#include "framework/controls/desktop_window.h"
#include "framework/testing/testing.h"
#include "tests/support/program_fixture.h"

namespace {

// A window of the framework's own class, with nothing of the program's.
class LimitedWindow : public framework::DesktopWindow {
 public:
  const framework::ClassTable& ClassInfo() const override { return DesktopWindow::Lookup(); }
};

// A maximum set below the minimum gives way to it: the window stays at its
// minimum whichever way the user resizes it.
TEST(WindowLimits, AMaximumBelowTheMinimumGivesWayToIt) {
  auto window = std::make_shared<LimitedWindow>();
  window->SetMinimumWidth(500);
  window->SetMaximumWidth(300);
  window->SetMinimumHeight(400);
  window->SetMaximumHeight(200);
  window->Constructor();
  window->Show();
  ASSERT_TRUE(framework::testing::WaitUntilShown(*window));
  for (const auto& [width, height] : {std::pair<std::int64_t, std::int64_t>{100, 100}, {900, 900}}) {
    framework::testing::ResizeContent(*window, width, height);
    test_support::ProcessEvents();
    EXPECT_EQ(window->Width(), 500) << "resized to " << width;
    EXPECT_EQ(window->Height(), 400) << "resized to " << height;
  }
  window->Close();
  test_support::ProcessEvents();
}

}  // namespace
