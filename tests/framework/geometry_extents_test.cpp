// Sizes and positions from a record reach the toolkit clamped to what it
// can take, instead of wrapping around in a narrower integer.

#include <gtest/gtest.h>

#include <QWidget>
#include <limits>

#include "framework/desktop_canvas.h"
#include "framework/layout_record_applier.h"
#include "framework/testing.h"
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

TEST(GeometryExtents, WindowWithMenuBarTakesOversizedContentClamped) {
  auto window = test_support::FreshMainWindow();
  ASSERT_TRUE(window->MenuBar());
  framework::ApplyLayoutRecord(*window, kHugeWindow);
  test_support::ProcessEvents();
  // Wrapped around, the sizes would have come out negative or tiny.
  EXPECT_EQ(window->Width(), window->MaximumWidth());
  EXPECT_EQ(window->Height(), window->MaximumHeight());
  test_support::FreshMainWindow();
}

TEST(GeometryExtents, ControlTakesOversizedGeometryClamped) {
  auto window = test_support::FreshMainWindow();
  auto canvas = window->CanvasPrismelle();
  framework::ApplyLayoutRecord(*canvas, kHugeControl);
  EXPECT_EQ(canvas->Left(), -QWIDGETSIZE_MAX);
  EXPECT_EQ(canvas->Top(), QWIDGETSIZE_MAX);
  EXPECT_EQ(canvas->Width(), QWIDGETSIZE_MAX);
  EXPECT_EQ(canvas->Height(), 0);
  test_support::FreshMainWindow();
}

}  // namespace
