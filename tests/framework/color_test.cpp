// Colours from HSV, and colour groups from a Color or from 0xAARRGGBB.

#include <gtest/gtest.h>

#include <cstdint>

#include "framework/object/cast.h"
#include "framework/object/class_table.h"
#include "framework/values/color.h"

namespace {

using framework::Color;

// Hue is given in turns from 0 to 1, so 1/3 is green, 2/3 is blue and 1 wraps back to red.
// Transparency is the requested alpha, and the other four fields are the expected channels.
struct HsvCase {
  double hue, saturation, value;
  std::int64_t transparency;
  int red, green, blue, alpha;
};

class ColorFromHsv : public ::testing::TestWithParam<HsvCase> {};

TEST_P(ColorFromHsv, FollowsTheStandardModel) {
  const HsvCase& c = GetParam();
  const Color color = Color::HSV(c.hue, c.saturation, c.value, c.transparency);
  // A tolerance of 1 allows for rounding. For example, value 0.9 gives 0.9 × 255 = 229.5, expected
  // as 230.
  EXPECT_NEAR(color.Red(), c.red, 1);
  EXPECT_NEAR(color.Green(), c.green, 1);
  EXPECT_NEAR(color.Blue(), c.blue, 1);
  // Transparency is compared exactly, since it is clamped and not computed.
  EXPECT_EQ(color.Transparency(), c.alpha);
}

// Values just inside 0 and 1 must still give red. For the pale case, red is 229.5 and green and
// blue are 229.5 × (1 − 0.4) = 137.7, about 138. Transparency is clamped to 0..255, so 300 gives
// 255 and −5 gives 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColorFromHsv,
    ::testing::Values(HsvCase{0.0, 1.0, 1.0, 0, 255, 0, 0, 0},            // red
                      HsvCase{1.0 / 3.0, 1.0, 1.0, 0, 0, 255, 0, 0},      // green
                      HsvCase{2.0 / 3.0, 1.0, 1.0, 0, 0, 0, 255, 0},      // blue
                      HsvCase{1.0, 1.0, 1.0, 0, 255, 0, 0, 0},            // a full turn is red again
                      HsvCase{1e-15, 1.0, 1.0, 0, 255, 0, 0, 0},          // just above 0
                      HsvCase{1.0 - 1e-16, 1.0, 1.0, 0, 255, 0, 0, 0},    // just below 1
                      HsvCase{0.5, 0.0, 0.9, 0, 230, 230, 230, 0},        // grey at value 0.9
                      HsvCase{0.0, 0.4, 0.9, 0, 230, 138, 138, 0},        // the palest stroke
                      HsvCase{1.0 / 6.0, 1.0, 1.0, 255, 255, 255, 0, 255},
                      HsvCase{0.0, 1.0, 1.0, 300, 255, 0, 0, 255},        // transparency clamped
                      HsvCase{0.0, 1.0, 1.0, -5, 255, 0, 0, 0}));

// Creates the group through its class table, so its factory and FrameworkSetUp run just as in the
// program.
framework::Ref<framework::ColorGroup> NewGroup() {
  return framework::Cast<framework::ColorGroup>(framework::CreateObject(framework::ColorGroup::Lookup()));
}

// The number is 0xAARRGGBB with transparency in the top byte. For example, 0x80112233 matches
// RGB(0x11, 0x22, 0x33) with transparency 0x80.
TEST(ColorGroup, FromColorAndFromNumberGiveTheSameColour) {
  struct Case {
    Color color;
    std::uint64_t argb;
  };
  const Case cases[] = {
      {Color::RGB(255, 255, 255), 0x00FFFFFFull},
      {Color::RGB(0, 0, 0), 0x00000000ull},
      {Color::RGB(0x11, 0x22, 0x33, 0x80), 0x80112233ull},
      {Color::RGB(0xAB, 0xCD, 0xEF, 0xFF), 0xFFABCDEFull},
  };
  for (const Case& c : cases) {
    auto fromColor = NewGroup();
    auto fromNumber = NewGroup();
    fromColor->Operator_Convert(c.color);
    fromNumber->Operator_Convert(c.argb);
    EXPECT_EQ(fromColor->ToColor(), fromNumber->ToColor()) << std::hex << c.argb;
    // The colour's value holds the packed 32 bits, equal to the low 32 bits of the number.
    EXPECT_EQ(fromNumber->ToColor().value, static_cast<std::uint32_t>(c.argb));
  }
}

// 0x40FF8000 splits into transparency 0x40, red 0xFF, green 0x80 and blue 0x00.
TEST(ColorGroup, TransparencyIsTheTopByte) {
  auto group = NewGroup();
  group->Operator_Convert(std::uint64_t{0x40FF8000});
  const Color color = group->ToColor();
  EXPECT_EQ(color.Transparency(), 0x40);
  EXPECT_EQ(color.Red(), 0xFF);
  EXPECT_EQ(color.Green(), 0x80);
  EXPECT_EQ(color.Blue(), 0x00);
}

}  // namespace
