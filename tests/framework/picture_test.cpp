// Pictures: 1 to 32767 pixels per side, transparent when new, one drawing
// context each.

#include <gtest/gtest.h>

#include <cstdint>

#include "framework/object/exceptions.h"
#include "framework/pictures/graphics.h"
#include "framework/pictures/picture.h"
#include "tests/support/pixels.h"
#include "tests/support/program_fixture.h"

namespace {

using framework::Picture;

// Sides are 64-bit so that the refused cases can pass values beyond 32 bits.
struct Size {
  std::int64_t width, height;
};

class AcceptedPictureSize : public ::testing::TestWithParam<Size> {};

TEST_P(AcceptedPictureSize, MakesATransparentPictureOfThatSize) {
  const Picture picture(GetParam().width, GetParam().height);
  EXPECT_EQ(picture.Width(), GetParam().width);
  EXPECT_EQ(picture.Height(), GetParam().height);
  const test_support::Image image(picture);
  // Shifting by 24 keeps the pixel's top byte; the test takes a zero there, at the first and the
  // last pixel, as transparent.
  EXPECT_EQ(image.Pixel(0, 0) >> 24, 0u);
  EXPECT_EQ(image.Pixel(image.Width() - 1, image.Height() - 1) >> 24, 0u);
}

INSTANTIATE_TEST_SUITE_P(Sizes, AcceptedPictureSize,
                         ::testing::Values(Size{1, 1}, Size{32767, 1}, Size{1, 32767}, Size{601, 401}));

class RefusedPictureSize : public ::testing::TestWithParam<Size> {};

TEST_P(RefusedPictureSize, RaisesOutOfBounds) {
  EXPECT_THROW(Picture(GetParam().width, GetParam().height), framework::OutOfBoundsException);
}

// Refused sizes: a zero or negative side, 32768 (one past the largest), and 2^32 and 2^32+5, which
// cut to 32 bits would read as 0 and 5; a check made after such a cut would let the second one
// through.
INSTANTIATE_TEST_SUITE_P(Sizes, RefusedPictureSize,
                         ::testing::Values(Size{0, 1}, Size{1, 0}, Size{-1, 10}, Size{32768, 1}, Size{1, 32768},
                                           Size{std::int64_t{1} << 32, 1}, Size{1, (std::int64_t{1} << 32) + 5}));

TEST(Picture, HasOneDrawingContextOfItsSize) {
  Picture picture(30, 20);
  const auto g = picture.Graphics();
  // A second call returns the same drawing context, not a new one.
  EXPECT_EQ(picture.Graphics(), g);
  EXPECT_EQ(g->Width(), 30.0);
  EXPECT_EQ(g->Height(), 20.0);
}

}  // namespace
