// The drawing engine: the buffer, the symmetric strokes drawn on mouse
// movement, painting, and the title.

#include <algorithm>
#include <cmath>
#include <string>

#include "drawing/window1.h"
#include "framework/values/color.h"
#include "framework/pictures/graphics.h"

using framework::Color;
using framework::Graphics;

namespace {

// Used both for the buffer's fill and for painting when there is no buffer, so a cleared canvas
// looks the same either way.
constexpr Color kBlack{0};
// 1 / 0.005 gives 200 drawing moves for one full turn of the hue.
constexpr double kHueStep = 0.005;
// Value and pen size are fixed; only hue and saturation change from stroke to stroke.
constexpr double kStrokeValue = 0.9;
constexpr double kPenSize = 4.0;

}  // namespace

void Window1::InitializeBuffer() {
  auto canvas = CanvasPrismelle();
  // The drawing is being cleared anyway: letting the old picture go first
  // means a clear never needs the memory of two pictures.
  buffer = nullptr;
  // With no buffer, MouseMove draws nothing and Paint fills the canvas black.
  if (canvas->Width() > 0 && canvas->Height() > 0) {
    buffer = std::make_shared<framework::Picture>(canvas->Width(), canvas->Height());
    auto g = buffer->Graphics();
    g->SetDrawingColor(kBlack);
    g->FillRectangle(0, 0, g->Width(), g->Height());
  }
  // After a clear, the next move starts a new stroke instead of joining the point from before the
  // clear.
  lastX = -1;
  lastY = -1;
}

void Window1::Event_Opening() {
  InitializeBuffer();
  UpdateTitle();
}

void Window1::UpdateTitle() { SetTitle("Tessaly Prismelle (Symmetry: " + std::to_string(symmetryCount) + ")"); }

void Window1::CanvasPrismelle_MouseMove(framework::DesktopCanvas&, std::int64_t x, std::int64_t y) {
  if (!buffer) return;
  // The first move after a clear only records its point.
  if (lastX == -1) {
    lastX = x;
    lastY = y;
    return;
  }
  const double px = static_cast<double>(x), py = static_cast<double>(y);
  const double previousX = static_cast<double>(lastX), previousY = static_cast<double>(lastY);

  auto g = buffer->Graphics();
  // The centre of the buffer is the point that every copy rotates around.
  const double cx = g->Width() / 2.0;
  const double cy = g->Height() / 2.0;

  const double hue = currentHue + kHueStep;
  // This wraps the hue, for example 0.998 + 0.005 = 1.003 becomes 0.003.
  currentHue = hue >= 1.0 ? hue - 1.0 : hue;

  const double dist = CalculateDistance(px, py, cx, cy);
  const double m = std::min(cx, cy);
  // The saturation is 0.4 at the centre and grows in a straight line to 1.0 at 80% of the shorter
  // half-side, clamped beyond that. On a 600×600 buffer m is 300, so 120 px out gives 0.4 +
  // 0.6·120/240 = 0.7.
  const double saturation = ClampValue(MapRange(dist, 0.0, m * 0.8, 0.4, 1.0), 0.4, 1.0);

  g->SetDrawingColor(Color::HSV(currentHue, saturation, kStrokeValue, 0));
  g->SetPenSize(kPenSize);

  // One turn divided by symmetryCount, in radians: 8 gives 45°.
  const double step = ((360.0 / static_cast<double>(symmetryCount)) * 3.141592653589793) / 180.0;
  // The offsets are taken from the centre because each copy is drawn after translating to it.
  const double dx1 = px - cx, dy1 = py - cy;
  const double dx2 = previousX - cx, dy2 = previousY - cy;

  for (std::int64_t i = 0; i <= symmetryCount - 1; ++i) {
    const double theta = static_cast<double>(i) * step;
    // The outer state holds the rotation for copy i. The inner state adds a flip across the
    // rotated x axis for the mirrored line. Restoring both lets the next copy start untransformed,
    // so the rotations do not build up.
    g->SaveState();
    g->Translate(cx, cy);
    g->Rotate(theta);
    g->DrawLine(dx1, dy1, dx2, dy2);
    g->SaveState();
    g->Scale(1.0, -1.0);
    g->DrawLine(dx1, dy1, dx2, dy2);
    g->RestoreState();
    g->RestoreState();
  }

  lastX = x;
  lastY = y;
  // false only marks the canvas for repainting instead of painting it at once.
  CanvasPrismelle()->Refresh(false);
}

// The whole buffer is copied at the origin each time; the areas to repaint are not used.
void Window1::CanvasPrismelle_Paint(framework::DesktopCanvas&, Graphics& g, const std::vector<framework::Rect>&) {
  if (buffer) {
    g.DrawPicture(buffer, 0, 0);
    return;
  }
  g.SetDrawingColor(kBlack);
  g.FillRectangle(0, 0, g.Width(), g.Height());
}

double Window1::CalculateDistance(double x1, double y1, double x2, double y2) const {
  return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

double Window1::MapRange(double value, double inStart, double inEnd, double outStart, double outEnd) const {
  // Equal input ends would divide by zero, so outStart is returned instead.
  if (inStart == inEnd) return outStart;
  return outStart + ((outEnd - outStart) / (inEnd - inStart)) * (value - inStart);
}

double Window1::ClampValue(double value, double lowest, double highest) const {
  // Expects lowest ≤ highest.
  return std::max(lowest, std::min(value, highest));
}
