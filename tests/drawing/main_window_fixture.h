#pragma once

// Shared by the main window suites: a fresh main window per test, moves
// straight into the drawing engine, and pixel probes on its buffer.

#include <gtest/gtest.h>

#include <algorithm>

#include "framework/controls/desktop_canvas.h"
#include "framework/testing/testing.h"
#include "tests/support/program_fixture.h"

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { window = test_support::FreshMainWindow(); }

  // A mouse movement over the canvas as its MouseMove event delivers it.
  void Move(int x, int y) { window->CanvasPrismelle_MouseMove(*window->CanvasPrismelle(), x, y); }
  // Records the first point, then draws one move to the second.
  void Stroke(int x0, int y0, int x1, int y1) {
    Move(x0, y0);
    Move(x1, y1);
  }

  test_support::Image Buffer() const {
    const auto buffer = Window1TestAccess::Buffer(*window);
    EXPECT_NE(buffer, nullptr);
    return buffer ? test_support::ImageOf(*buffer) : test_support::Image();
  }

  // How many times the canvas was painted so far.
  int Paints() const { return framework::testing::PaintCount(*window->CanvasPrismelle()); }

  framework::Ref<Window1> window;
};

// How strongly a pixel of a black picture is inked: its brightest channel.
inline int Ink(const test_support::Image& image, int x, int y) {
  if (x < 0 || y < 0 || x >= image.Width() || y >= image.Height()) return 0;
  const std::uint32_t p = image.Pixel(x, y);
  return std::max({framework::RedOf(p), framework::GreenOf(p), framework::BlueOf(p)});
}

// The strongest ink within one pixel of (x, y): a tolerance for anti-aliasing.
inline int InkNear(const test_support::Image& image, int x, int y) {
  int best = 0;
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) best = std::max(best, Ink(image, x + dx, y + dy));
  return best;
}

inline bool AllOpaqueBlack(const test_support::Image& image) {
  for (int y = 0; y < image.Height(); ++y)
    for (int x = 0; x < image.Width(); ++x)
      if (image.Pixel(x, y) != test_support::Opaque(0, 0, 0)) return false;
  return true;
}
