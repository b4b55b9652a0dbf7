// Drawing contexts: the state stack, coordinate transformations checked
// with pixel probes, fills and pictures drawn at their own size.

#include <gtest/gtest.h>

#include <numbers>

#include "framework/values/color.h"
#include "framework/object/exceptions.h"
#include "framework/pictures/graphics.h"
#include "framework/pictures/picture.h"
#include "tests/support/pixels.h"
#include "tests/support/program_fixture.h"

namespace {

using framework::Color;
using framework::Graphics;
using framework::Picture;
using framework::Ref;

const Color kBlack = Color::RGB(0, 0, 0);
const Color kRed = Color::RGB(255, 0, 0);
const Color kWhite = Color::RGB(255, 255, 255);

// Fills using the context's own width and height, so the whole picture starts black.
Ref<Picture> BlackPicture(int width, int height) {
  auto picture = std::make_shared<Picture>(width, height);
  auto g = picture->Graphics();
  g->SetDrawingColor(kBlack);
  g->FillRectangle(0, 0, g->Width(), g->Height());
  return picture;
}

// A black square picture whose context draws red with pen size 2.
Ref<Picture> RedPenOnBlack(int side) {
  auto picture = BlackPicture(side, side);
  // Colour and pen are set through separate Graphics() calls; the tests rely on these settings
  // still holding when they fetch the context again, as the DrawingColor check after RestoreState
  // shows.
  picture->Graphics()->SetDrawingColor(kRed);
  picture->Graphics()->SetPenSize(2.0);
  return picture;
}

using test_support::Image;
using test_support::Opaque;

// Only the red channel tells red ink from black. A threshold of 128 counts a pixel as inked when
// it is more than half covered.
bool Inked(const Image& image, int x, int y) { return framework::RedOf(image.Pixel(x, y)) > 128; }

// RestoreState on an empty state stack throws. Two saves allow exactly two restores, and a third
// throws again.
TEST(GraphicsState, RestoreWithoutSaveIsAFrameworkError) {
  Picture picture(4, 4);
  auto g = picture.Graphics();
  EXPECT_THROW(g->RestoreState(), framework::UnsupportedOperationException);
  g->SaveState();
  g->SaveState();
  g->RestoreState();
  g->RestoreState();
  EXPECT_THROW(g->RestoreState(), framework::UnsupportedOperationException);
}

// If the translation had survived, the line at y = 5 would have landed around (25, 25) rather than
// at (5, 5).
TEST(GraphicsState, RestoreBringsBackColourPenAndTransformation) {
  auto picture = RedPenOnBlack(40);
  auto g = picture->Graphics();
  g->SaveState();
  g->SetDrawingColor(kWhite);
  g->SetPenSize(9.0);
  g->Translate(20, 20);
  g->Rotate(1.0);
  g->Scale(3, 3);
  g->RestoreState();
  EXPECT_EQ(g->DrawingColor(), kRed);
  EXPECT_EQ(g->PenSize(), 2.0);
  g->DrawLine(0, 5, 10, 5);  // untransformed again
  const Image image(*picture);
  EXPECT_TRUE(Inked(image, 5, 5));
  EXPECT_FALSE(Inked(image, 25, 25));
}

struct Probe {
  int x, y;
  bool inked;
};

struct TransformCase {
  const char* what;
  void (*transform)(Graphics&);
  std::vector<Probe> probes;
};

class Transformation : public ::testing::TestWithParam<TransformCase> {};

// A line from (0, 0) to (12, 0) after the transformation, on a 41 x 41
// picture, pen 2.
TEST_P(Transformation, PlacesTheLineWhereTheTransformationSays) {
  // Pen size 2 makes the line about two pixels thick across its direction, so probes on its path
  // hit ink.
  auto picture = RedPenOnBlack(41);
  auto g = picture->Graphics();
  g->SaveState();
  GetParam().transform(*g);
  g->DrawLine(0, 0, 12, 0);
  g->RestoreState();
  const Image image(*picture);
  for (const Probe& p : GetParam().probes)
    EXPECT_EQ(Inked(image, p.x, p.y), p.inked) << GetParam().what << " at " << p.x << "," << p.y;
}

// Rotate takes radians, so this is 90 degrees.
constexpr double kQuarterTurn = std::numbers::pi / 2;

// After Translate(20, 20), the line runs from (20, 20) to (32, 20). A probe 8 along it is inked,
// and the same distance the other way or to the side is not.
INSTANTIATE_TEST_SUITE_P(
    Cases, Transformation,
    ::testing::Values(
        TransformCase{"translate", [](Graphics& g) { g.Translate(20, 20); },
                      {{28, 20, true}, {20, 28, false}, {12, 20, false}}},
        TransformCase{"quarter turn towards y",
                      [](Graphics& g) {
                        g.Translate(20, 20);
                        // A positive angle turns +x towards +y, so the line goes down from (20,
                        // 20) to (20, 32).
                        g.Rotate(kQuarterTurn);
                      },
                      {{20, 28, true}, {28, 20, false}, {20, 12, false}}},
        TransformCase{"half turn",
                      [](Graphics& g) {
                        g.Translate(20, 20);
                        g.Rotate(2 * kQuarterTurn);
                      },
                      {{12, 20, true}, {28, 20, false}}},
        TransformCase{"mirror after a quarter turn",
                      [](Graphics& g) {
                        g.Translate(20, 20);
                        g.Rotate(kQuarterTurn);
                        // The mirror flips the local y axis after the turn; the line has no y
                        // extent, so it still runs downward.
                        g.Scale(1.0, -1.0);
                      },
                      {{20, 28, true}, {20, 12, false}}},
        TransformCase{"mirror of x",
                      [](Graphics& g) {
                        g.Translate(20, 20);
                        // Mirroring x sends the line to the left, from (20, 20) to (8, 20).
                        g.Scale(-1.0, 1.0);
                      },
                      {{12, 20, true}, {28, 20, false}}},
        TransformCase{"scaled by two",
                      [](Graphics& g) {
                        g.Translate(10, 20);
                        // Scaling by 2 after the translation makes the line run from (10, 20) to
                        // (34, 20). (30, 20) is inked and (38, 20) is past its end.
                        g.Scale(2.0, 2.0);
                      },
                      {{30, 20, true}, {38, 20, false}}}),
    [](const auto& info) {
      // Test parameter names may only hold letters, digits and underscores, so every other
      // character of the description is dropped.
      std::string name;
      for (const char* c = info.param.what; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
      return name;
    });

// A white line on black with anti-aliasing leaves edge pixels between the two. Any grey strictly
// between 20 and 235 counts, and more than 10 such pixels are required.
TEST(Graphics, DrawsAntiAliasedLines) {
  auto picture = BlackPicture(40, 40);
  auto g = picture->Graphics();
  g->SetDrawingColor(kWhite);
  g->SetPenSize(1.0);
  g->DrawLine(2, 3, 37, 30);
  const Image image(*picture);
  int partial = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) {
      const int level = test_support::Gray(image.Pixel(x, y));
      if (level > 20 && level < 235) ++partial;
    }
  EXPECT_GT(partial, 10) << "edge pixels blend with the background";
}

// The arguments are x, y, width and height, so the fill covers x 2..5 and y 3..7. At whole-pixel
// coordinates each pixel must be exactly white or black, with no blended edge.
TEST(Graphics, FillRectangleCoversExactlyItsArea) {
  auto picture = BlackPicture(10, 10);
  auto g = picture->Graphics();
  g->SetDrawingColor(kWhite);
  g->FillRectangle(2, 3, 4, 5);
  const Image image(*picture);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) {
      const bool inside = x >= 2 && x < 6 && y >= 3 && y < 8;
      EXPECT_EQ(image.Pixel(x, y), inside ? Opaque(255, 255, 255) : Opaque(0, 0, 0)) << x << "," << y;
    }
}

// The 5 × 4 source placed at (3, 2) covers x 3..7 and y 2..5, so its bottom-right pixel (4, 3)
// lands on (7, 5). The white pixels just right of it and just below it show there was no scaling.
TEST(Graphics, DrawPictureCopiesTheWholePictureAtItsOwnSize) {
  auto source = BlackPicture(5, 4);
  source->Graphics()->SetDrawingColor(kRed);
  source->Graphics()->FillRectangle(4, 3, 1, 1);  // bottom-right pixel
  auto target = std::make_shared<Picture>(20, 20);
  auto g = target->Graphics();
  g->SetDrawingColor(kWhite);
  g->FillRectangle(0, 0, 20, 20);
  g->DrawPicture(source, 3, 2);
  const Image image(*target);
  EXPECT_EQ(image.Pixel(3, 2), Opaque(0, 0, 0));
  EXPECT_EQ(image.Pixel(7, 5), Opaque(255, 0, 0));
  EXPECT_EQ(image.Pixel(8, 5), Opaque(255, 255, 255));
  EXPECT_EQ(image.Pixel(7, 6), Opaque(255, 255, 255));
  // A null picture raises NilObjectException rather than drawing nothing.
  EXPECT_THROW(g->DrawPicture(nullptr, 0, 0), framework::NilObjectException);
}

// A context kept after its picture went must not draw into freed pixels.
TEST(Graphics, ContextOutlivingItsPictureRefusesToDraw) {
  Ref<Graphics> g;
  {
    auto picture = std::make_shared<Picture>(8, 8);
    g = picture->Graphics();
  }
  // The context survives its picture because g still holds it; drawing must throw, not write into
  // the freed pixels.
  EXPECT_THROW(g->FillRectangle(0, 0, 8, 8), framework::UnsupportedOperationException);
  EXPECT_THROW(g->DrawLine(0, 0, 8, 8), framework::UnsupportedOperationException);
  g.reset();
}

}  // namespace
