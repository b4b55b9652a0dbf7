/*
 * Holds helpers the benchmarks share. One gives the main window at a requested canvas size,
 * resizing only when the size differs and throwing when the canvas or its buffer did not take the
 * size. The other lays a circle of pointer positions around the canvas centre.
 */
#include "bench/bench_window.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "tests/support/program_fixture.h"

namespace bench {

namespace {
constexpr double kStepPixels = 5.0;
}

Window1& MainWindowOfSize(int width, int height) {
  auto window = Window1::ImplicitInstance();
  auto canvas = window->CanvasPrismelle();
  if (canvas->Width() != width || canvas->Height() != height) test_support::ResizeContent(*window, width, height);
  const auto buffer = Window1TestAccess::Buffer(*window);
  // The buffer is checked as well as the canvas, because the draw benchmarks write into it.
  if (canvas->Width() != width || canvas->Height() != height || !buffer || buffer->Width() != width ||
      buffer->Height() != height)
    throw std::runtime_error("The canvas did not take the size " + std::to_string(width) + "x" +
                             std::to_string(height));
  return *window;
}

std::vector<QPoint> StrokePath(int width, int height) {
  const double radius = 0.35 * std::min(width, height);
  // Points lie about kStepPixels apart along the circle. For 600 x 600 the radius is 210 and the
  // circumference is about 1319.5, which gives 263 points.
  const int steps = static_cast<int>(2 * std::numbers::pi * radius / kStepPixels);
  std::vector<QPoint> path;
  for (int i = 0; i < steps; ++i) {
    const double angle = 2 * std::numbers::pi * i / steps;
    path.emplace_back(static_cast<int>(std::lround(width / 2.0 + radius * std::cos(angle))),
                      static_cast<int>(std::lround(height / 2.0 + radius * std::sin(angle))));
  }
  return path;
}

}  // namespace bench
