// A picture's own pixels: premultiplied 0xAARRGGBB, rows top-down, stride =
// width; what every backend reads and writes in place.

#include <gtest/gtest.h>

#include "framework/values/color.h"
#include "framework/pictures/graphics.h"
#include "framework/pictures/picture.h"

namespace {

TEST(PicturePixels, FillLandsWhereTheRowsAndColumnsSay) {
  auto picture = std::make_shared<framework::Picture>(5, 3);
  auto g = picture->Graphics();
  g->SetDrawingColor(framework::Color::RGB(0x12, 0x34, 0x56));
  g->FillRectangle(3, 1, 2, 2);
  // The index is row × width + column, so (3, 1) in a 5-wide picture is 1 × 5 + 3 = 8, the same
  // pixel Pixel(3, 1) reads; an opaque colour has alpha FF ahead of its RGB.
  EXPECT_EQ(picture->Pixels()[1 * 5 + 3], 0xFF123456u);
  EXPECT_EQ(picture->Pixel(4, 2), 0xFF123456u);
  EXPECT_EQ(picture->Pixel(2, 1), 0u) << "still transparent";
  EXPECT_EQ(picture->Pixel(3, 0), 0u) << "still transparent";
}

TEST(PicturePixels, HalfTransparentColoursArePremultiplied) {
  auto picture = std::make_shared<framework::Picture>(2, 2);
  auto g = picture->Graphics();
  g->SetDrawingColor(framework::Color::RGB(255, 0, 0, 128));  // transparency 128: opacity 127
  g->FillRectangle(0, 0, 2, 2);
  const std::uint32_t pixel = picture->Pixel(1, 1);
  // Opacity 127 gives alpha near 127 and red of 255 × 127 / 255, about 127; the tolerance of 1
  // allows for rounding.
  EXPECT_NEAR(framework::AlphaOf(pixel), 127, 1);
  EXPECT_NEAR(framework::RedOf(pixel), 127, 1) << "red scaled by the opacity";
}

TEST(PicturePixels, LinesDrawnBeforeAReadAreInThePixels) {
  auto picture = std::make_shared<framework::Picture>(20, 20);
  auto g = picture->Graphics();
  g->SetDrawingColor(framework::Color::RGB(255, 255, 255));
  g->SetPenSize(3);
  // A 3-wide pen along y 10 spans y 8.5 to 11.5 and so covers row 10 entirely; the read comes
  // straight after drawing, with no call in between.
  g->DrawLine(2, 10, 18, 10);
  EXPECT_EQ(framework::RedOf(picture->Pixel(10, 10)), 255);
}

}  // namespace
