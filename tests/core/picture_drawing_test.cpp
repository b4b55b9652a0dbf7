// A picture's Graphics draws with the core's own rasterizer: fills, lines
// and pictures under transformations that turn, scale or stretch.

#include <gtest/gtest.h>

#include <numbers>

#include "framework/values/color.h"
#include "framework/pictures/graphics.h"
#include "framework/pictures/picture.h"

namespace {

using framework::Color;
using framework::Picture;

constexpr double kQuarterTurn = std::numbers::pi / 2;
const Color kWhite = Color::RGB(255, 255, 255);

// A pixel counts as inked only when its red part is above 128, so a half-covered edge pixel from
// smoothing is not counted.
bool Inked(const Picture& picture, int x, int y) { return framework::RedOf(picture.Pixel(x, y)) > 128; }

TEST(PictureDrawing, FillUnderAQuarterTurnCoversTheTurnedArea) {
  auto picture = std::make_shared<Picture>(12, 8);
  auto g = picture->Graphics();
  g->SetDrawingColor(kWhite);
  g->Translate(10, 0);
  g->Rotate(kQuarterTurn);
  // The point is turned first and shifted after, mapping (x, y) to (10 − y, x); the corners (0, 0)
  // and (4, 2) go to (10, 0) and (8, 4).
  g->FillRectangle(0, 0, 4, 2);  // lands on x 8 to 10, y 0 to 4
  for (int y = 0; y < 4; ++y) {
    EXPECT_TRUE(Inked(*picture, 8, y) && Inked(*picture, 9, y)) << "row " << y;
    EXPECT_FALSE(Inked(*picture, 7, y) || Inked(*picture, 10, y)) << "row " << y;
  }
  EXPECT_FALSE(Inked(*picture, 8, 4));
}

TEST(PictureDrawing, ScaledPenIsScaledWithTheLine) {
  auto picture = std::make_shared<Picture>(40, 30);
  auto g = picture->Graphics();
  g->SetDrawingColor(kWhite);
  g->SetPenSize(1);
  g->Scale(3, 3);
  g->DrawLine(2, 5, 10, 5);  // 3 pixels wide around y = 15, from x 4.5 to 31.5
  // The pen, scaled to 3 wide around y 15, spans y 13.5 to 16.5: rows 14 and 15 are fully covered,
  // rows 13 and 16 half covered (red near 128), and rows 12 and 17 untouched.
  for (int y : {14, 15}) EXPECT_EQ(picture->Pixel(20, y), 0xFFFFFFFFu) << "row " << y;
  for (int y : {13, 16}) EXPECT_NEAR(framework::RedOf(picture->Pixel(20, y)), 128, 2) << "row " << y;
  EXPECT_EQ(picture->Pixel(20, 12), 0u);
  EXPECT_EQ(picture->Pixel(20, 17), 0u);
}

TEST(PictureDrawing, StretchedPictureIsSmoothedBetweenItsPixels) {
  auto source = std::make_shared<Picture>(2, 1);
  source->Graphics()->SetDrawingColor(kWhite);
  source->Graphics()->FillRectangle(1, 0, 1, 1);
  auto picture = std::make_shared<Picture>(8, 2);
  // The 2 × 1 source, clear on the left and white on the right, is stretched to 8 × 2, so the two
  // pixels blend across the middle: opacity never falls from left to right, and pixels 3 and 4 are
  // neither fully clear nor fully opaque.
  picture->Graphics()->DrawPicture(source, 0, 0, 8, 2, 0, 0, 2, 1);
  EXPECT_EQ(picture->Pixel(0, 0), 0u) << "the transparent half";
  EXPECT_EQ(picture->Pixel(7, 1), 0xFFFFFFFFu);
  for (int x = 1; x < 8; ++x)
    EXPECT_GE(framework::AlphaOf(picture->Pixel(x, 0)), framework::AlphaOf(picture->Pixel(x - 1, 0)));
  EXPECT_GT(framework::AlphaOf(picture->Pixel(3, 0)), 0);
  EXPECT_LT(framework::AlphaOf(picture->Pixel(4, 0)), 255);
}

TEST(PictureDrawing, PictureUnderAQuarterTurnIsTurned) {
  auto source = std::make_shared<Picture>(3, 1);
  source->Graphics()->SetDrawingColor(kWhite);
  source->Graphics()->FillRectangle(0, 0, 1, 1);  // only the left pixel
  auto picture = std::make_shared<Picture>(5, 5);
  auto g = picture->Graphics();
  g->Translate(2, 1);
  g->Rotate(kQuarterTurn);
  g->DrawPicture(source, 0, -1);  // the row turns into column 2, running down from row 1
  // The white source pixel covers x 0 to 1 and y −1 to 0; mapped by (x, y) to (2 − y, 1 + x) it
  // fills exactly pixel (2, 1), leaving the pixel below it and those on either side clear.
  EXPECT_EQ(picture->Pixel(2, 1), 0xFFFFFFFFu);
  EXPECT_EQ(picture->Pixel(2, 2), 0u);
  EXPECT_EQ(picture->Pixel(1, 1), 0u);
  EXPECT_EQ(picture->Pixel(3, 1), 0u);
}

}  // namespace
