// A drawn stroke measured in the buffer: its width across it, and its
// saturation on canvases whose sides differ.

#include <gtest/gtest.h>

#include <string>

#include "tests/drawing/main_window_fixture.h"

namespace {

class StrokeMeasure : public MainWindowTest {
 protected:
  // One drawn move at symmetry 1: the segment and its mirror image across
  // the horizontal line through the centre.
  test_support::Image DrawOneMove(int width, int height, test_support::Position from, test_support::Position to) {
    test_support::ResizeContent(*window, width, height);
    Window1TestAccess::SetSymmetryCount(*window, 1);
    window->InitializeBuffer();
    Stroke(from.x, from.y, to.x, to.y);
    return Buffer();
  }
};

// The ink summed down one column: each pixel counts with the share of it the
// stroke covers, so anti-aliased edges add up to the stroke's true width.
double InkAcross(const test_support::Image& image, int x, int fromY, int toY, int fullInk) {
  double width = 0;
  for (int y = fromY; y <= toY; ++y) width += static_cast<double>(Ink(image, x, y)) / fullInk;
  return width;
}

TEST_F(StrokeMeasure, StrokesAreFourPixelsWide) {
  const test_support::Image image = DrawOneMove(600, 600, {450, 100}, {550, 100});
  const int fullInk = Ink(image, 500, 100);
  ASSERT_GT(fullInk, 200) << "the stroke's middle is fully inked";
  for (int x : {470, 500, 530}) {
    EXPECT_NEAR(InkAcross(image, x, 80, 120, fullInk), 4.0, 0.3) << "across x = " << x;
    EXPECT_NEAR(InkAcross(image, x, 480, 520, fullInk), 4.0, 0.3) << "the mirror image, across x = " << x;
  }
}

struct NonSquareCase {
  const char* what;
  int width, height;
  test_support::Position current, previous, probe;
  double saturation;
};

void PrintTo(const NonSquareCase& c, std::ostream* os) { *os << c.what; }

class NonSquareSaturation : public StrokeMeasure, public ::testing::WithParamInterface<NonSquareCase> {};

// Full saturation is reached at 80 % of the smaller half side: 160 pixels on
// 800 x 400 and 400 x 800 (at 320 it would be the larger).
TEST_P(NonSquareSaturation, FollowsTheSmallerHalfSide) {
  const NonSquareCase& c = GetParam();
  Window1TestAccess::SetCurrentHue(*window, 0.595);
  const test_support::Image image = DrawOneMove(c.width, c.height, c.previous, c.current);
  const test_support::Hsv colour = test_support::HsvOf(image.Pixel(c.probe));
  EXPECT_NEAR(colour.saturation, c.saturation, 0.01);
  EXPECT_NEAR(colour.value, 0.9, 0.01);
}

INSTANTIATE_TEST_SUITE_P(
    Canvases, NonSquareSaturation,
    ::testing::Values(NonSquareCase{"Wide120Across", 800, 400, {520, 200}, {520, 230}, {520, 215}, 0.85},
                      NonSquareCase{"Wide160Across", 800, 400, {560, 200}, {560, 230}, {560, 215}, 1.0},
                      NonSquareCase{"Tall120Down", 400, 800, {200, 520}, {230, 520}, {215, 520}, 0.85},
                      NonSquareCase{"Tall160Down", 400, 800, {200, 560}, {230, 560}, {215, 560}, 1.0}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
