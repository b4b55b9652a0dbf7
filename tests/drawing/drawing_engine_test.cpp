// The drawing engine on the window's real buffer: dihedral symmetry about
// the centre, the stroke colour rules, the hue sequence and the states
// without a buffer or without a previous point.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "framework/pictures/graphics.h"
#include "framework/pictures/picture.h"
#include "tests/drawing/main_window_fixture.h"

namespace {

// A displacement from the canvas centre in pixels; Images takes and returns these, not canvas
// positions.
struct Point {
  double x, y;
};

// The images of a point (relative to the centre) under the N-fold dihedral
// group: N rotations, and N reflections (mirror across the horizontal axis,
// then rotate).
std::vector<Point> Images(Point d, int n) {
  // For each k, the angle 2πk/N gives the rotation (x cos − y sin, x sin + y cos) and the
  // reflection (x cos + y sin, x sin − y cos), so the vector holds 2N points. For N = 2 and d =
  // (1, 0), k = 0 gives (1, 0) twice and k = 1 gives (−1, 0) twice, so a point on an axis repeats;
  // this is why the tests keep their segment off the axes.
  std::vector<Point> images;
  for (int k = 0; k < n; ++k) {
    const double a = 2 * std::numbers::pi * k / n, c = std::cos(a), s = std::sin(a);
    images.push_back({c * d.x - s * d.y, s * d.x + c * d.y});
    images.push_back({c * d.x + s * d.y, s * d.x - c * d.y});
  }
  return images;
}

// The fold count and the canvas size; odd sides such as 601 × 401 put the centre on a half pixel
// at (300.5, 200.5).
struct SymmetryCase {
  int n;
  int width, height;
};

// gtest calls this to print the parameter in failure messages.
void PrintTo(const SymmetryCase& c, std::ostream* os) { *os << "N=" << c.n << " on " << c.width << "x" << c.height; }

class StrokeSymmetry : public MainWindowTest, public ::testing::WithParamInterface<SymmetryCase> {
 protected:
  // One drawn move: a segment lying between two mirror axes at every N
  // used here, so that its 2N images do not touch.
  test_support::Image DrawOneMove(int n) {
    // The size and the symmetry count are both set before InitializeBuffer. Stroke then records
    // the point at radius 140 and 15° and draws to radius 90 and 8°, with angles turning from +x
    // towards +y.
    test_support::ResizeContent(*window, GetParam().width, GetParam().height);
    Window1TestAccess::SetSymmetryCount(*window, n);
    window->InitializeBuffer();
    Stroke(Px(140, 15), Py(140, 15), Px(90, 8), Py(90, 8));
    return Buffer();
  }
  double Cx() const { return GetParam().width / 2.0; }
  double Cy() const { return GetParam().height / 2.0; }
  // Polar coordinates about the centre are rounded to the nearest pixel. On 600 × 600, Px(140, 15)
  // = lround(300 + 135.2) = 435 and Py(140, 15) = lround(300 + 36.2) = 336.
  int Px(double r, double degrees) const { return static_cast<int>(std::lround(Cx() + r * std::cos(degrees * std::numbers::pi / 180))); }
  int Py(double r, double degrees) const { return static_cast<int>(std::lround(Cy() + r * std::sin(degrees * std::numbers::pi / 180))); }

  // Pixels whose centres lie well inside a stroke.
  static std::vector<test_support::Position> Core(const test_support::Image& image) {
    // The threshold of 200 out of 255 leaves out anti-aliased edges, whose mirrored positions
    // could fall on weaker ink.
    std::vector<test_support::Position> core;
    for (int y = 0; y < image.Height(); ++y)
      for (int x = 0; x < image.Width(); ++x)
        if (Ink(image, x, y) > 200) core.push_back({x, y});
    return core;
  }
};

TEST_P(StrokeSymmetry, BufferIsInvariantUnderTheRotationsAndMirrors) {
  const int n = GetParam().n;
  const test_support::Image image = DrawOneMove(n);
  const std::vector<test_support::Position> core = Core(image);
  // More than 100 core pixels keeps the check from passing on a buffer with almost no ink.
  ASSERT_GT(core.size(), 100u);
  int misses = 0;
  for (const test_support::Position& p : core) {
    // The pixel's centre is taken at x + 0.5, so on 600 × 600 pixel 435 becomes 135.5 from the
    // centre. Each image is floored back to a pixel and read with InkNear's one-pixel tolerance,
    // and ink below 100 there counts as a miss.
    const Point d{p.x + 0.5 - Cx(), p.y + 0.5 - Cy()};
    for (const Point& q : Images(d, n))
      if (InkNear(image, static_cast<int>(std::floor(Cx() + q.x)), static_cast<int>(std::floor(Cy() + q.y))) < 100)
        ++misses;
  }
  EXPECT_EQ(misses, 0) << "stroke pixels without their symmetric counterpart";
}

TEST_P(StrokeSymmetry, DrawsTwoNDistinctCopiesOfTheSegment) {
  const int n = GetParam().n;
  const test_support::Image single = DrawOneMove(1);
  const test_support::Image image = DrawOneMove(n);
  // At N = 1 a move draws the segment and one mirror image, hence the division by 2. Each of the
  // 2N copies should then hold about as many core pixels as one of those, within 10 %.
  const double perCopy = static_cast<double>(Core(image).size()) / (2 * n);
  const double reference = static_cast<double>(Core(single).size()) / 2;
  EXPECT_NEAR(perCopy, reference, 0.1 * reference) << "2N copies, none missing or overlapping";

  // The segment's midpoint appears at each of its 2N distinct images.
  const Point mid{(Px(140, 15) + Px(90, 8)) / 2.0 - Cx(), (Py(140, 15) + Py(90, 8)) / 2.0 - Cy()};
  // Midpoint images more than 8 pixels apart show that the segment lies between axes at this N, so
  // that no two copies share ink and distort the count above.
  const std::vector<Point> images = Images(mid, n);
  for (std::size_t i = 0; i < images.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j)
      ASSERT_GT(std::hypot(images[i].x - images[j].x, images[i].y - images[j].y), 8.0) << "images apart";
    EXPECT_GT(InkNear(image, static_cast<int>(std::floor(Cx() + images[i].x)),
                      static_cast<int>(std::floor(Cy() + images[i].y))),
              200)
        << "image " << i;
  }
}

// 601 × 401 adds a non-square canvas with a half-pixel centre, tried at both N = 8 and N = 3.
INSTANTIATE_TEST_SUITE_P(Cases, StrokeSymmetry,
                         ::testing::Values(SymmetryCase{1, 600, 600}, SymmetryCase{2, 600, 600},
                                           SymmetryCase{8, 600, 600}, SymmetryCase{8, 601, 401},
                                           SymmetryCase{3, 601, 401}),
                         [](const auto& info) {
                           // The parameter name becomes a test name such as N8_601x401.
                           return "N" + std::to_string(info.param.n) + "_" + std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

// The stroke goes from previous to current, probe is a pixel on the segment between them, and
// saturation is the value expected at the probe.
struct SaturationCase {
  const char* what;
  test_support::Position current, previous, probe;
  double saturation;
};

void PrintTo(const SaturationCase& c, std::ostream* os) { *os << c.what; }

class StrokeColour : public MainWindowTest, public ::testing::WithParamInterface<SaturationCase> {};

// On 600 x 600 the centre is (300, 300) and full saturation is reached at
// 240 pixels (80 % of the smaller half size).
TEST_P(StrokeColour, SaturationGrowsWithTheCurrentPointsDistance) {
  // The hue is set to 0.595 but 0.6 is expected, one step of 0.005 further on, so the drawn
  // segment takes the hue after that move's step.
  Window1TestAccess::SetCurrentHue(*window, 0.595);
  Stroke(GetParam().previous.x, GetParam().previous.y, GetParam().current.x, GetParam().current.y);
  const std::uint32_t pixel = Buffer().Pixel(GetParam().probe);
  const test_support::Hsv colour = test_support::HsvOf(pixel);
  EXPECT_NEAR(colour.saturation, GetParam().saturation, 0.01);
  EXPECT_NEAR(colour.value, 0.9, 0.01);
  EXPECT_NEAR(colour.hue, 0.6, 0.01);
  EXPECT_EQ(framework::AlphaOf(pixel), 255);
}

// By the rule above, 120 pixels gives 0.4 + 0.6 · 120 / 240 = 0.7 and 60 gives 0.55. The last case
// strokes from x 550 to the centre and probes at x 500, near the previous point, yet still expects
// the centre's 0.4.
INSTANTIATE_TEST_SUITE_P(
    Distances, StrokeColour,
    ::testing::Values(SaturationCase{"AtTheCentre", {300, 300}, {300, 320}, {300, 310}, 0.4},
                      SaturationCase{"At60", {360, 300}, {360, 320}, {360, 310}, 0.55},
                      SaturationCase{"At120", {420, 300}, {420, 320}, {420, 310}, 0.7},
                      SaturationCase{"At240", {540, 300}, {540, 320}, {540, 310}, 1.0},
                      SaturationCase{"Beyond240", {580, 300}, {580, 320}, {580, 310}, 1.0},
                      SaturationCase{"OnlyTheCurrentPointCounts", {300, 300}, {550, 300}, {500, 300}, 0.4}),
    [](const auto& info) { return std::string(info.param.what); });

class DrawingState : public MainWindowTest {};

// The first Move only records and Move(110, 100) is drawn move 1. The loop adds moves 2 to 199,
// giving 199 × 0.005 = 0.995, and the 200th reaches 1.0, which wraps to the small floating-point
// remainder instead of exactly 0.
TEST_F(DrawingState, HueStepsEachDrawnMoveAndWrapsJustAboveZeroOnThe200th) {
  Move(100, 100);
  EXPECT_EQ(Window1TestAccess::CurrentHue(*window), 0.0) << "the first move only records";
  Move(110, 100);
  EXPECT_DOUBLE_EQ(Window1TestAccess::CurrentHue(*window), 0.005);
  for (int move = 2; move < 200; ++move) Move(move % 2 ? 110 : 100, 100);
  EXPECT_NEAR(Window1TestAccess::CurrentHue(*window), 0.995, 1e-9);
  Move(110, 100);  // the 200th
  const double wrapped = Window1TestAccess::CurrentHue(*window);
  EXPECT_GT(wrapped, 0.0) << "the wrap keeps the rounding remainder";
  EXPECT_LT(wrapped, 1e-9);
  window->InitializeBuffer();
  EXPECT_EQ(Window1TestAccess::CurrentHue(*window), wrapped) << "a clear keeps the hue";
}

// A first stroke sets a hue and a point, and the clear that follows is what the test examines.
TEST_F(DrawingState, FirstMoveAfterAClearOnlyRecordsThePoint) {
  Stroke(100, 100, 150, 130);
  window->InitializeBuffer();
  test_support::ProcessEvents();
  const test_support::Image before = Buffer();
  const double hue = Window1TestAccess::CurrentHue(*window);
  const int paintsBefore = Paints();

  // Straight after the clear, this move only updates the last point: no hue step, no ink and no
  // repaint.
  Move(200, 210);
  test_support::ProcessEvents();
  EXPECT_EQ(Window1TestAccess::LastX(*window), 200);
  EXPECT_EQ(Window1TestAccess::LastY(*window), 210);
  EXPECT_EQ(Window1TestAccess::CurrentHue(*window), hue);
  EXPECT_EQ(Buffer(), before);
  EXPECT_EQ(Paints(), paintsBefore) << "no repaint asked for";

  // This move draws from (200, 210) to (240, 230). The paint count rises only once the event loop
  // runs, and the canvas then shows the buffer's pixel at the segment's midpoint (220, 220).
  Move(240, 230);
  EXPECT_EQ(Paints(), paintsBefore) << "a drawn move does not repaint at once";
  test_support::ProcessEvents();
  EXPECT_GT(Paints(), paintsBefore) << "a drawn move marks the canvas for repainting";
  EXPECT_NE(Buffer(), before);
  EXPECT_EQ(test_support::GrabCanvas(*window).Pixel(220, 220), Buffer().Pixel(220, 220));
}

// A zero width leaves no buffer. Moves then change nothing, so the last point stays at −1 and the
// hue at 0.0, as on a fresh window.
TEST_F(DrawingState, CanvasWithoutAreaHasNoBufferAndIgnoresMoves) {
  window->CanvasPrismelle()->SetWidth(0);
  window->InitializeBuffer();
  EXPECT_EQ(Window1TestAccess::Buffer(*window), nullptr);
  Move(10, 10);
  Move(20, 20);
  EXPECT_EQ(Window1TestAccess::LastX(*window), -1);
  EXPECT_EQ(Window1TestAccess::LastY(*window), -1);
  EXPECT_EQ(Window1TestAccess::CurrentHue(*window), 0.0);
}

// The target starts transparent, so opaque black everywhere shows that the whole 30 × 20 context
// was filled, not only the 1 × 1 area passed in.
TEST_F(DrawingState, PaintWithoutBufferFillsTheWholeContextBlack) {
  window->CanvasPrismelle()->SetHeight(0);
  window->InitializeBuffer();
  auto target = std::make_shared<framework::Picture>(30, 20);  // transparent
  window->CanvasPrismelle_Paint(*window->CanvasPrismelle(), *target->Graphics(), {{0, 0, 1, 1}});
  EXPECT_TRUE(AllOpaqueBlack(test_support::ImageOf(*target)));
}

// On a white 650 × 620 target, only the area passed in is 1 × 1. The top-left 600 × 600 must equal
// the buffer, (620, 610) outside it stays white, and the buffer's corner pixel (599, 599) is
// black.
TEST_F(DrawingState, PaintDrawsTheWholeBufferAtItsOwnSizeWhateverTheAreas) {
  Stroke(500, 500, 560, 540);
  auto target = std::make_shared<framework::Picture>(650, 620);
  auto g = target->Graphics();
  g->SetDrawingColor(framework::Color::RGB(255, 255, 255));
  g->FillRectangle(0, 0, 650, 620);
  window->CanvasPrismelle_Paint(*window->CanvasPrismelle(), *g, {{0, 0, 1, 1}});
  const test_support::Image painted = test_support::ImageOf(*target);
  EXPECT_EQ(painted.Part(0, 0, 600, 600), Buffer());
  EXPECT_EQ(painted.Pixel(620, 610), test_support::Opaque(255, 255, 255));
  EXPECT_EQ(painted.Pixel(599, 599), test_support::Opaque(0, 0, 0));
}

struct NumericCase {
  double value, lowest, highest, expected;
};

TEST_F(DrawingState, NumericHelpers) {
  const Window1& w = *window;
  // Straight-line distances: 120 along one axis, and 5 for the 3-4-5 triangle.
  EXPECT_DOUBLE_EQ(Window1TestAccess::CalculateDistance(w, 300, 300, 420, 300), 120.0);
  EXPECT_DOUBLE_EQ(Window1TestAccess::CalculateDistance(w, 0, 0, 3, 4), 5.0);
  // MapRange is linear: 120 within 0..240 maps onto 0.4..1.0 as 0.4 + 0.6 · 0.5 = 0.7, and 480
  // gives 1.6, outside the target range.
  EXPECT_DOUBLE_EQ(Window1TestAccess::MapRange(w, 120, 0, 240, 0.4, 1.0), 0.7);
  EXPECT_DOUBLE_EQ(Window1TestAccess::MapRange(w, 480, 0, 240, 0.4, 1.0), 1.6) << "no clamping";
  // An empty source range (2, 2) yields the low target 0.4 for any value.
  for (double v : {-5.0, 0.0, 7.0}) EXPECT_EQ(Window1TestAccess::MapRange(w, v, 2, 2, 0.4, 1.0), 0.4);
  // Clamping to 0.4..1.0 raises 0.2 to 0.4, lowers 1.3 to 1.0 and keeps 0.7. With the bounds
  // reversed (1.0, 0.4), 0.5 comes back as 1.0.
  const NumericCase clamps[] = {{0.2, 0.4, 1.0, 0.4}, {1.3, 0.4, 1.0, 1.0}, {0.7, 0.4, 1.0, 0.7}, {0.5, 1.0, 0.4, 1.0}};
  for (const NumericCase& c : clamps)
    EXPECT_EQ(Window1TestAccess::ClampValue(w, c.value, c.lowest, c.highest), c.expected) << c.value;
}

}  // namespace
