// A finding of the layout record fuzzer, kept as a test: a font size beyond
// any integer (or not a number at all) once overflowed the conversion to the
// toolkit's pixel size.

#include <gtest/gtest.h>

#include <QWidget>
#include <cstring>
#include <limits>

#include "framework/layout/layout_record.h"
#include "framework/layout/layout_record_applier.h"
#include "framework/qt/testing_qt.h"
#include "framework/testing/testing.h"
#include "tests/support/program_fixture.h"

namespace {

struct SizeCase {
  const char* name;
  float size;
  bool defaultSize;  // else the largest size the framework takes
};

class FontSizeExtremes : public ::testing::TestWithParam<SizeCase> {};

TEST_P(FontSizeExtremes, GiveTheDefaultOrTheLargestSize) {
  auto window = test_support::FreshMainWindow();
  auto label = window->LabelInstructions();
  const std::uint8_t sizeEntry[] = {'F', 'o', 'n', 't', 'S', 'i', 'z', 'e', ' ', 0, 0, 0, 0};
  std::uint8_t record[sizeof sizeEntry];
  std::copy(std::begin(sizeEntry), std::end(sizeEntry), record);
  std::memcpy(record + 9, &GetParam().size, 4);
  framework::ApplyLayoutRecord(*label, record);
  const QFont font = framework::testing::WidgetOf(*label)->font();
  if (GetParam().defaultSize)
    EXPECT_GT(font.pointSizeF(), 0);
  else
    EXPECT_EQ(font.pixelSize(), 2000);
  test_support::FreshMainWindow();
}

INSTANTIATE_TEST_SUITE_P(Sizes, FontSizeExtremes,
                         ::testing::Values(SizeCase{"Huge", 1e30f, false},
                                           SizeCase{"Infinite", std::numeric_limits<float>::infinity(), false},
                                           SizeCase{"NotANumber", std::numeric_limits<float>::quiet_NaN(), true},
                                           SizeCase{"Negative", -12.0f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
