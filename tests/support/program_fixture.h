#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/window1.h"
#include "tests/support/pixels.h"
#include "tests/support/program_boot.h"

// Reads and sets the main window's drawing state.
struct Window1TestAccess {
  static framework::Ref<framework::Picture> Buffer(const Window1& w) { return w.buffer; }
  static std::int64_t LastX(const Window1& w) { return w.lastX; }
  static std::int64_t LastY(const Window1& w) { return w.lastY; }
  static std::int64_t SymmetryCount(const Window1& w) { return w.symmetryCount; }
  static double CurrentHue(const Window1& w) { return w.currentHue; }
  static void SetSymmetryCount(Window1& w, std::int64_t n) { w.symmetryCount = n; }
  static void SetCurrentHue(Window1& w, double hue) { w.currentHue = hue; }
  static double CalculateDistance(const Window1& w, double x1, double y1, double x2, double y2) {
    return w.CalculateDistance(x1, y1, x2, y2);
  }
  static double MapRange(const Window1& w, double v, double a0, double a1, double b0, double b1) {
    return w.MapRange(v, a0, a1, b0, b1);
  }
  static double ClampValue(const Window1& w, double v, double lo, double hi) { return w.ClampValue(v, lo, hi); }
  static bool IsEventImplemented(const Window1& w, const std::string& e) { return w.IsEventImplemented(e); }
};

namespace test_support {

// Lets the toolkit deliver what is pending (paints, resizes, posted events).
void ProcessEvents();

// Closes the main window the start-up opened and makes a new one, as the
// program would on its first start; the quit the closing asks for is
// forgotten.
framework::Ref<Window1> FreshMainWindow();

// Resizes a window's content area as the user would, and waits for it.
void ResizeContent(framework::DesktopWindow& window, int width, int height);

// A copy of a picture's pixels.
Image ImageOf(const framework::Picture& picture);
// What the canvas shows on screen right now.
Image GrabCanvas(Window1& window);

}  // namespace test_support
