// Sizes and positions from a record reach the toolkit clamped to what it
// can take, instead of wrapping around in a narrower integer.

#include <gtest/gtest.h>

#include <limits>

#include "framework/backend/toolkit.h"
#include "framework/controls/desktop_canvas.h"
#include "framework/controls/desktop_window.h"
#include "framework/layout/layout_record_applier.h"
#include "framework/controls/menu_item.h"
#include "framework/testing/testing.h"
#include "tests/support/program_fixture.h"

namespace {

constexpr auto kHugeWindow = framework::MakeLayoutRecord([](auto& r) {
  r.Int64("Width", 1LL << 40);
  r.Int64("Height", std::numeric_limits<std::int64_t>::max());
});

constexpr auto kHugeControl = framework::MakeLayoutRecord([](auto& r) {
  r.Int64("Left", std::numeric_limits<std::int64_t>::min());
  r.Int64("Top", 1LL << 33);
  r.Int64("Width", (1LL << 32) + 5);
  r.Int64("Height", -7);
});

// A window of the framework's own class, with nothing of the program's.
class BareWindow : public framework::DesktopWindow {
 public:
  const framework::ClassTable& ClassInfo() const override { return DesktopWindow::Lookup(); }
};

framework::Ref<framework::DesktopMenuBar> OneMenuBar() {
  auto bar = std::make_shared<framework::DesktopMenuBar>();
  auto menu = std::make_shared<framework::DesktopMenuItem>();
  menu->SetText("&File");
  bar->AddMenu(menu);
  return bar;
}

TEST(GeometryExtents, WindowWithMenuBarTakesOversizedContentClamped) {
  auto window = std::make_shared<BareWindow>();
  window->SetMenuBar(OneMenuBar());
  // Limits of a size any screen takes, so that no buffer of an enormous size
  // is ever made.
  window->SetMaximumWidth(640);
  window->SetMaximumHeight(480);
  window->Constructor();
  window->Show();
  ASSERT_TRUE(framework::testing::WaitUntilShown(*window));
  framework::ApplyLayoutRecord(*window, kHugeWindow);
  test_support::ProcessEvents();
  // Wrapped around, the sizes would have come out negative or tiny.
  EXPECT_EQ(window->Width(), window->MaximumWidth());
  EXPECT_EQ(window->Height(), window->MaximumHeight());
  window->Close();
  test_support::ProcessEvents();
}

TEST(GeometryExtents, ControlTakesOversizedGeometryClamped) {
  auto window = test_support::FreshMainWindow();
  auto canvas = window->CanvasPrismelle();
  framework::ApplyLayoutRecord(*canvas, kHugeControl);
  EXPECT_EQ(canvas->Left(), -framework::backend::LargestExtent());
  EXPECT_EQ(canvas->Top(), framework::backend::LargestExtent());
  EXPECT_EQ(canvas->Width(), framework::backend::LargestExtent());
  EXPECT_EQ(canvas->Height(), 0);
  test_support::FreshMainWindow();
}

}  // namespace
