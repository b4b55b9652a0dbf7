// A failure in the framework's own work around program code (an allocation
// that fails while a paint ends, or while a drawing context that goes away
// draws its last strokes) never reaches the toolkit and never ends the
// process abruptly: it goes to the unhandled-failure handling, and the exit
// status says that the program failed. With no memory left even for the
// report, the process ends with the failure status all the same.

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <ostream>
#include <string>
#include <vector>

#include "framework/controls/desktop_canvas.h"
#include "framework/pictures/graphics.h"
#include "framework/testing/testing.h"
#include "tests/support/failing_allocation.h"
#include "tests/support/program_fixture.h"

namespace {

using test_support::FailEveryAllocationFromTheNextOn;
using test_support::FailNextAllocation;

constexpr int kFailureExitStatus = 1;

// A drawing surface that has no memory left for strokes.
class SurfaceWithoutMemory : public framework::backend::DrawingSurface {
 public:
  void StrokeLines(std::span<const framework::LineF>, const framework::backend::Pen&,
                   const framework::Affine&) override {
    throw std::bad_alloc();
  }
  void FillRectangle(const framework::RectF&, framework::Color, const framework::Affine&) override {}
  void DrawPicture(const framework::Picture&, const framework::RectF&, const framework::RectF&,
                   const framework::Affine&, bool) override {}
};

class ContainedFailure : public ::testing::Test {
 protected:
  void SetUp() override { messagesBefore_ = test_support::MessageLog().size(); }
  void TearDown() override {
    framework::testing::ForgetQuitRequest();
    test_support::FreshMainWindow();
  }

  void ExpectOneFailureHandled() {
    EXPECT_EQ(test_support::MessageLog().size(), messagesBefore_ + 1);
    EXPECT_EQ(framework::testing::RequestedExitCode(), kFailureExitStatus);
  }

 private:
  std::size_t messagesBefore_ = 0;
};

// The strokes a paint handler leaves gathered are drawn after it returns,
// in the toolkit's paint event: that is where the allocation fails.
TEST_F(ContainedFailure, AnAllocationThatFailsWhenAPaintEndsGoesToTheUnhandledFailureHandling) {
  auto window = test_support::FreshMainWindow();
  auto canvas = window->CanvasPrismelle();
  canvas->AddPaintHandler([](framework::DesktopCanvas&, framework::Graphics& g, const std::vector<framework::Rect>&) {
    g.SetPenSize(3);
    g.DrawLine(0, 0, 40, 40);
    g.DrawLine(40, 0, 0, 40);
    FailNextAllocation();
  });
  canvas->Refresh(true);
  framework::testing::ProcessEvents();
  ExpectOneFailureHandled();
}

TEST_F(ContainedFailure, AnAllocationThatFailsWhileAGoingDrawingContextDrawsItsLastStrokesIsHandled) {
  {
    framework::Graphics g(std::make_unique<SurfaceWithoutMemory>(), 100, 100);
    g.DrawLine(0, 0, 40, 40);
  }
  ExpectOneFailureHandled();
}

// The report of the failure needs memory too. When none is left the
// process ends with the failure status and a fixed report, rather than
// being aborted for a failure that left the handling.
struct Exhaustion {
  const char* name;
  void (*failWithNoMemoryLeft)();
};

void PrintTo(const Exhaustion& exhaustion, std::ostream* out) { *out << exhaustion.name; }

void PaintThatUsesUpTheMemory() {
  auto window = test_support::FreshMainWindow();
  auto canvas = window->CanvasPrismelle();
  canvas->AddPaintHandler([](framework::DesktopCanvas&, framework::Graphics& g, const std::vector<framework::Rect>&) {
    g.DrawLine(0, 0, 40, 40);
    FailEveryAllocationFromTheNextOn();
  });
  canvas->Refresh(true);
  framework::testing::ProcessEvents();
}

void GoingDrawingContextThatUsesUpTheMemory() {
  framework::Graphics g(std::make_unique<SurfaceWithoutMemory>(), 100, 100);
  g.DrawLine(0, 0, 40, 40);
  FailEveryAllocationFromTheNextOn();
}

class NoMemoryLeftForTheReport : public ::testing::TestWithParam<Exhaustion> {};

TEST_P(NoMemoryLeftForTheReport, EndsTheProcessWithTheFailureStatus) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(GetParam().failWithNoMemoryLeft(), ::testing::ExitedWithCode(kFailureExitStatus),
              "could not be reported");
}

INSTANTIATE_TEST_SUITE_P(Roads, NoMemoryLeftForTheReport,
                         ::testing::Values(Exhaustion{"InAPaint", &PaintThatUsesUpTheMemory},
                                           Exhaustion{"InAGoingDrawingContext",
                                                      &GoingDrawingContextThatUsesUpTheMemory}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
