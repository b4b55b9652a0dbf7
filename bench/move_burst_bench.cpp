// A burst of pointer moves queued by the platform while the program is busy,
// at a symmetry count in the thousands: how long until the canvas has caught
// up with the pointer, and how many of the moves were drawn on the way.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QWidget>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/bench_window.h"
#include "framework/qt/testing_qt.h"
#include "framework/testing/testing.h"
#include "tests/support/program_fixture.h"

namespace {

constexpr std::int64_t kSymmetry = 5000;
constexpr int kSide = 600;
constexpr qint64 kCatchUpLimitMs = 10000;

// Waits until the canvas has handled the move to `target`.
void CatchUp(Window1& window, QPoint target) {
  QElapsedTimer waited;
  waited.start();
  while (Window1TestAccess::LastX(window) != target.x() || Window1TestAccess::LastY(window) != target.y()) {
    if (waited.elapsed() > kCatchUpLimitMs)
      throw std::runtime_error("The canvas stopped at " + std::to_string(Window1TestAccess::LastX(window)) + "," +
                               std::to_string(Window1TestAccess::LastY(window)) + " short of " +
                               std::to_string(target.x()) + "," + std::to_string(target.y()));
    QApplication::processEvents(QEventLoop::AllEvents, 10);
  }
}

void MoveBurst(benchmark::State& state) {
  const auto burst = static_cast<std::size_t>(state.range(0));
  try {
    Window1& window = bench::MainWindowOfSize(kSide, kSide);
    Window1TestAccess::SetSymmetryCount(window, kSymmetry);
    window.InitializeBuffer();
    QWidget* canvas = framework::testing::WidgetOf(*window.CanvasPrismelle());
    const std::vector<QPoint> path = bench::StrokePath(kSide, kSide);
    test_support::ProcessEvents();
    QCursor::setPos(canvas->mapToGlobal(path.back()));  // the stroke's first point
    CatchUp(window, path.back());
    std::size_t next = 0;
    double drawn = 0;
    for (auto _ : state) {
      state.PauseTiming();
      Window1TestAccess::SetCurrentHue(window, 0.0);
      state.ResumeTiming();
      QPoint target;
      for (std::size_t i = 0; i < burst; ++i) {
        target = path[next];
        next = (next + 1) % path.size();
        QCursor::setPos(canvas->mapToGlobal(target));
      }
      CatchUp(window, target);
      drawn += std::round(Window1TestAccess::CurrentHue(window) / bench::kHueStep);
    }
    state.counters["queued"] = static_cast<double>(burst);
    state.counters["drawn"] = benchmark::Counter(drawn, benchmark::Counter::kAvgIterations);
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
  }
}

// Bursts stay below 200 moves so that the hue, which advances once per drawn
// move, counts the drawn moves without wrapping.
BENCHMARK(MoveBurst)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
