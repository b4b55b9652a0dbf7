// Clearing the buffer and painting the whole canvas from it, through the
// program's own handlers.

#include <benchmark/benchmark.h>

#include <QWidget>
#include <exception>

#include "bench/bench_window.h"
#include "framework/qt/testing_qt.h"
#include "framework/testing/testing.h"

namespace {

// Returns the main window at the size given by the benchmark's two arguments, or marks the
// benchmark skipped with the error and returns nullptr.
Window1* WindowOrSkip(benchmark::State& state) {
  try {
    return &bench::MainWindowOfSize(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
    return nullptr;
  }
}

void Clear(benchmark::State& state) {
  Window1* window = WindowOrSkip(state);
  if (!window) return;
  // Each iteration times one InitializeBuffer call on the full-size buffer.
  for (auto _ : state) window->InitializeBuffer();
}

void Paint(benchmark::State& state) {
  Window1* window = WindowOrSkip(state);
  if (!window) return;
  QWidget* canvas = framework::testing::WidgetOf(*window->CanvasPrismelle());
  // repaint paints at once, so each iteration includes the whole paint of the canvas.
  for (auto _ : state) canvas->repaint();
}

void SizeCases(benchmark::internal::Benchmark* b) {
  // Two sizes, 600 x 600 and 3840 x 2160, reported in microseconds.
  b->Args({600, 600})->Args({3840, 2160})->Unit(benchmark::kMicrosecond);
}

BENCHMARK(Clear)->Apply(SizeCases);
BENCHMARK(Paint)->Apply(SizeCases);

}  // namespace
