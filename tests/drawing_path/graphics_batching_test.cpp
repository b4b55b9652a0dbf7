// Lines drawn inside SaveState brackets are gathered and stroked together;
// the picture must look as if each had been drawn at once.

#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "framework/values/color.h"
#include "framework/pictures/graphics.h"
#include "framework/pictures/picture.h"
#include "framework/qt/testing_qt.h"
#include "tests/support/program_fixture.h"

using framework::Color;
using framework::Graphics;
using framework::Picture;
using framework::Ref;

namespace {

constexpr Color kBlack{0};
constexpr Color kWhite = Color::RGB(255, 255, 255);
constexpr Color kRed = Color::RGB(255, 0, 0);
constexpr Color kBlue = Color::RGB(0, 0, 255);

// Returns a 100 by 100 picture filled black, with pen size 4 set on its graphics. Every probe that
// expects black relies on this fill.
Ref<Picture> BlackPicture() {
  auto picture = std::make_shared<Picture>(100, 100);
  auto g = picture->Graphics();
  g->SetDrawingColor(kBlack);
  g->FillRectangle(0, 0, 100, 100);
  g->SetPenSize(4);
  return picture;
}

// Draws a horizontal line from x 10 to 90, so a probe at x 50 falls in its middle.
void Line(Graphics& g, Color color, double y) {
  g.SetDrawingColor(color);
  g.DrawLine(10, y, 90, y);
}

// One pixel to read after drawing, and the colour it must have.
struct Probe {
  int x, y;
  QRgb expected;
};

struct BatchCase {
  std::string name;
  std::function<void(Graphics&)> draw;  // inside a SaveState bracket
  std::vector<Probe> probes;
};

void PrintTo(const BatchCase& c, std::ostream* out) { *out << c.name; }

class BracketDrawing : public ::testing::TestWithParam<BatchCase> {};

// Once the bracket is closed no line may be missing and no operation may
// show out of order.
TEST_P(BracketDrawing, ShowsEveryOperationInItsOrder) {
  // The probes are read only after RestoreState closes the bracket, when every gathered line must
  // already have been stroked.
  auto picture = BlackPicture();
  auto g = picture->Graphics();
  g->SaveState();
  GetParam().draw(*g);
  g->RestoreState();
  const QImage image = framework::testing::ImageOf(*picture);
  for (const Probe& probe : GetParam().probes)
    EXPECT_EQ(image.pixel(probe.x, probe.y), probe.expected) << "at " << probe.x << "," << probe.y;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BracketDrawing,
    ::testing::Values(
        BatchCase{"FillOverLine",
                  [](Graphics& g) {
                    Line(g, kWhite, 50);
                    g.SetDrawingColor(kBlack);
                    // The fill comes after the white line, so (50,50) must be black. Stroking the
                    // gathered line after the fill would leave it white.
                    g.FillRectangle(0, 0, 100, 100);
                  },
                  {{50, 50, qRgb(0, 0, 0)}}},
        BatchCase{"LineOverFill",
                  [](Graphics& g) {
                    g.SetDrawingColor(kBlue);
                    g.FillRectangle(0, 0, 100, 100);
                    // The line comes after the blue fill. (50,50) on the line is white, and
                    // (50,20), 30 pixels away from it, stays blue.
                    Line(g, kWhite, 50);
                  },
                  {{50, 50, qRgb(255, 255, 255)}, {50, 20, qRgb(0, 0, 255)}}},
        BatchCase{"ColourChangeBetweenLines",
                  [](Graphics& g) {
                    // Each line keeps the colour set just before it, although the colour changes
                    // between lines gathered together.
                    Line(g, kRed, 30);
                    Line(g, kBlue, 70);
                  },
                  {{50, 30, qRgb(255, 0, 0)}, {50, 70, qRgb(0, 0, 255)}}},
        BatchCase{"ScaledLineOverRigidLine",
                  [](Graphics& g) {
                    Line(g, kWhite, 50);
                    // Scale 2 maps (0,25)-(50,25) onto y 50, over the white line, so (50,50) turns
                    // black. (50,45) lies outside the white line's 4-pixel pen, so it stays black
                    // only if the later pen size and scale never reach the earlier line.
                    g.Scale(2, 2);
                    g.SetDrawingColor(kBlack);
                    g.SetPenSize(6);
                    g.DrawLine(0, 25, 50, 25);
                  },
                  {{50, 50, qRgb(0, 0, 0)}, {50, 45, qRgb(0, 0, 0)}}},
        BatchCase{"NestedBrackets",
                  [](Graphics& g) {
                    g.SaveState();
                    // The translation moves the line at y 10 to y 30. It ends with the inner
                    // RestoreState, so the red line stays at y 60.
                    g.Translate(0, 20);
                    Line(g, kWhite, 10);
                    g.RestoreState();
                    Line(g, kRed, 60);
                  },
                  {{50, 30, qRgb(255, 255, 255)}, {50, 60, qRgb(255, 0, 0)}}}),
    [](const auto& info) { return info.param.name; });

TEST(BracketDrawing, AnotherContextDrawingThePictureSeesItsOpenLines) {
  auto source = BlackPicture();
  auto g = source->Graphics();
  g->SaveState();
  Line(*g, kWhite, 50);
  auto copy = BlackPicture();
  // Drawing the source into another picture while the source's bracket is still open must already
  // show the gathered white line.
  copy->Graphics()->DrawPicture(source, 0, 0);
  EXPECT_EQ(framework::testing::ImageOf(*copy).pixel(50, 50), qRgb(255, 255, 255));
  g->RestoreState();
}

TEST(BracketDrawing, RotatedLinesLandWhereTheTurnPutsThem) {
  auto picture = BlackPicture();
  auto g = picture->Graphics();
  // Each turn has its own bracket, so Translate and Rotate do not pile up. Turn k draws from 20 to
  // 40 along the x axis turned k quarter turns about (50,50); for example, turn 1 gives
  // (50,70)-(50,90).
  for (int turn = 0; turn < 4; ++turn) {
    g->SaveState();
    g->Translate(50, 50);
    g->Rotate(turn * 3.141592653589793 / 2);
    g->SetDrawingColor(kWhite);
    g->DrawLine(20, 0, 40, 0);
    g->RestoreState();
  }
  const QImage image = framework::testing::ImageOf(*picture);
  for (auto [x, y] : {std::pair{80, 50}, {50, 80}, {20, 50}, {50, 20}})
    EXPECT_EQ(image.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
  // Every line starts 20 pixels from the centre, so (50,50) stays black.
  EXPECT_EQ(image.pixel(50, 50), qRgb(0, 0, 0));
}

}  // namespace
