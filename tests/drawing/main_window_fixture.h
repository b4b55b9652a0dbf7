#pragma once

// Shared by the main window suites: a fresh main window per test, moves
// straight into the drawing engine, and pixel probes on its buffer.

#include <gtest/gtest.h>

#include <QEvent>
#include <QImage>
#include <QObject>
#include <QWidget>
#include <algorithm>

#include "framework/qt/testing_qt.h"
#include "framework/testing.h"
#include "tests/support/program_fixture.h"

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { window = test_support::FreshMainWindow(); }

  QWidget* CanvasWidget() const { return framework::testing::WidgetOf(*window->CanvasPrismelle()); }
  QWidget* WindowWidget() const { return framework::testing::WidgetOf(*window); }

  // A mouse movement over the canvas as its MouseMove event delivers it.
  void Move(int x, int y) { window->CanvasPrismelle_MouseMove(*window->CanvasPrismelle(), x, y); }
  // Records the first point, then draws one move to the second.
  void Stroke(int x0, int y0, int x1, int y1) {
    Move(x0, y0);
    Move(x1, y1);
  }

  QImage Buffer() const {
    const auto buffer = Window1TestAccess::Buffer(*window);
    EXPECT_NE(buffer, nullptr);
    return buffer ? test_support::ImageOf(*buffer) : QImage();
  }

  framework::Ref<Window1> window;
};

// How strongly a pixel of a black picture is inked: its brightest channel.
inline int Ink(const QImage& image, int x, int y) {
  if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) return 0;
  const QRgb p = image.pixel(x, y);
  return std::max({qRed(p), qGreen(p), qBlue(p)});
}

// The strongest ink within one pixel of (x, y): a tolerance for anti-aliasing.
inline int InkNear(const QImage& image, int x, int y) {
  int best = 0;
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) best = std::max(best, Ink(image, x + dx, y + dy));
  return best;
}

inline bool AllOpaqueBlack(const QImage& image) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != qRgb(0, 0, 0)) return false;
  return true;
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};
