// Rules the framework's core decides once for every backend.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "framework/object/class_table.h"
#include "framework/controls/desktop_bevel_button.h"
#include "framework/files/file_type.h"
#include "framework/values/font.h"
#include "framework/layout/layout_record_applier.h"
#include "framework/object/text_lines.h"

namespace {

using framework::FontRequest;
using framework::FontSettings;

// One font case: what names the instantiation, settings is the input, and expected is the name
// list and size ResolveFont must give.
struct FontCase {
  const char* what;
  FontSettings settings;
  FontRequest expected;
};

void PrintTo(const FontCase& c, std::ostream* os) { *os << c.what; }

class FontRule : public ::testing::TestWithParam<FontCase> {};

// The cases below fix the rules: "System" or an empty name becomes the empty name list, Consolas
// and Courier New gain "monospace" after their own name, and any other name stands alone.
TEST_P(FontRule, ResolvesNameAndSize) { EXPECT_EQ(framework::ResolveFont(GetParam().settings), GetParam().expected); }

const float kNotANumber = std::numeric_limits<float>::quiet_NaN();

// Sizes round half up (14.4 gives 14, 14.5 gives 15), negative and NaN sizes become 0, 1e30 is
// capped at 2000, and the three style flags pass through unchanged.
INSTANTIATE_TEST_SUITE_P(
    Settings, FontRule,
    ::testing::Values(FontCase{"SystemIsTheInterfaceFont", {"System", 0}, {{}, 0}},
                      FontCase{"NoNameIsTheInterfaceFont", {"", 12}, {{}, 12}},
                      FontCase{"ConsolasFallsBackToMonospace", {"Consolas", 15}, {{"Consolas", "monospace"}, 15}},
                      FontCase{"CourierNewFallsBackToMonospace", {"Courier New", 0}, {{"Courier New", "monospace"}, 0}},
                      FontCase{"OtherNamesStandAlone", {"Georgia", 14.4f}, {{"Georgia"}, 14}},
                      FontCase{"SizeRoundsHalfUp", {"System", 14.5f}, {{}, 15}},
                      FontCase{"NegativeSizeIsTheDefault", {"System", -3}, {{}, 0}},
                      FontCase{"NotANumberIsTheDefault", {"System", kNotANumber}, {{}, 0}},
                      FontCase{"HugeSizesStop", {"System", 1e30f}, {{}, 2000}},
                      FontCase{"StylesPassOn", {"System", 0, 0, true, true, true}, {{}, 0, true, true, true}}),
    [](const auto& info) { return std::string(info.param.what); });

struct LineEndCase {
  const char* text;
  const char* shown;
};

// Each \r\n, lone \r and \n becomes one \n; in "a\r\r\nb" the first \r ends a line on its own and
// the \r\n after it ends another, giving two newlines.
TEST(LineEndRule, EveryLineEndBecomesANewline) {
  const LineEndCase cases[] = {{"a\r\nb\r\nc", "a\nb\nc"}, {"a\rb", "a\nb"},  {"a\nb", "a\nb"},
                               {"\r\n\r\n", "\n\n"},        {"a\r\r\nb", "a\n\nb"}, {"end\r", "end\n"},
                               {"", ""}};
  for (const LineEndCase& c : cases) EXPECT_EQ(framework::WithNewlineLineEnds(c.text), c.shown) << c.text;
}

// Two types are registered through Operator_Convert before each test: one with two dotted
// extensions joined by a semicolon, one with a bare extension without its dot; both come out below
// as "*.ext" patterns.
class SaveDialogFilter : public ::testing::Test {
 protected:
  void SetUp() override {
    first.SetName("test/core-a");
    first.SetExtensions(".tca;.tcb");
    second.SetName("test/core-b");
    second.SetExtensions("tcc");
    first.Operator_Convert();
    second.Operator_Convert();
  }
  framework::FileType first, second;
};

TEST_F(SaveDialogFilter, ListsTheRegisteredTypesWithTheirPatterns) {
  // The list is split on semicolons and an unregistered name is skipped with no entry, so three
  // names give two filters, kept in their given order.
  const auto filters = framework::DialogFiltersFor("test/core-a;test/unknown;test/core-b");
  ASSERT_EQ(filters.size(), 2u);
  EXPECT_EQ(filters[0].name, "test/core-a");
  EXPECT_EQ(filters[0].patterns, (std::vector<std::string>{"*.tca", "*.tcb"}));
  EXPECT_EQ(filters[1].patterns, (std::vector<std::string>{"*.tcc"}));
}

// The suffix comes from the first registered name in the list, unknown names before it skipped,
// and is given without its dot; when no name is registered it is empty.
TEST_F(SaveDialogFilter, DefaultSuffixIsTheFirstTypesFirstExtension) {
  EXPECT_EQ(framework::DefaultSuffixFor("test/unknown;test/core-a;test/core-b"), "tca");
  EXPECT_EQ(framework::DefaultSuffixFor("test/core-b"), "tcc");
  EXPECT_EQ(framework::DefaultSuffixFor("test/unknown"), "");
}

// A class with one stored-without-effect property and one real one.
class Settings : public framework::Object {
 public:
  // The table is built on the first call and then shared; LineSpacing is only kept as a stored
  // value, while Count goes through the setter lambda into count.
  static const framework::ClassTable& Lookup() {
    static const auto table = framework::ClassTableBuilder("CoreSettings", nullptr)
                                  .Properties({framework::StoredProperty("LineSpacing", framework::PropertyType::Double),
                                               framework::Int64Property<Settings>(
                                                   "Count", [](Settings& s, std::int64_t v) { s.count = v; })})
                                  .Build();
    return *table;
  }
  const framework::ClassTable& ClassInfo() const override { return Lookup(); }
  std::int64_t count = 0;
};

TEST(StoredProperty, KeepsTheRecordsValueUnderItsDeclaredName) {
  // The record spells "linespacing" in lower case, yet the value is found under the declared
  // "LineSpacing", so applying the record matches the name without letter case and stores it under
  // the declared spelling.
  constexpr auto record = framework::MakeLayoutRecord([](auto& r) {
    r.Double("linespacing", 1.5);
    r.Int64("Count", 7);
  });
  Settings settings;
  // Nothing is stored before the record is applied, so the value found afterwards comes from
  // ApplyLayoutRecord.
  EXPECT_EQ(settings.StoredValue("LineSpacing"), nullptr);
  framework::ApplyLayoutRecord(settings, record);
  ASSERT_NE(settings.StoredValue("LineSpacing"), nullptr);
  EXPECT_EQ(std::get<double>(*settings.StoredValue("LineSpacing")), 1.5);
  EXPECT_EQ(settings.count, 7) << "a row can take any callable";
}

// The bevel button's shades, worked out once for every backend: the face
// darker while held, the edges lighter and darker by brightness, so that a
// bright saturated face still shows a lighter edge (it pales instead).
struct BevelCase {
  const char* what;
  framework::Color face;
  bool held;
  framework::backend::BevelShades expected;
};

void PrintTo(const BevelCase& c, std::ostream* os) { *os << c.what; }

class BevelShadesRule : public ::testing::TestWithParam<BevelCase> {};

// ShadesFor gives the face and then the two edges; in the grey cases holding darkens the face from
// 128 to 111 and swaps which of the two edges is the lighter one.
TEST_P(BevelShadesRule, FaceAndEdges) {
  EXPECT_EQ(framework::DesktopBevelButton::ShadesFor(GetParam().face, GetParam().held), GetParam().expected);
}

using framework::Color;

// Red 200 cannot get much lighter in its own channel, so its lighter edge caps red at 255 and
// lifts the zero channels to 5; white keeps a white edge, and black stays black in all three parts
// even when held.
INSTANTIATE_TEST_SUITE_P(
    Faces, BevelShadesRule,
    ::testing::Values(
        BevelCase{"GreyReleased", Color::RGB(128, 128, 128), false,
                  {Color::RGB(128, 128, 128), Color::RGB(166, 166, 166), Color::RGB(80, 80, 80)}},
        BevelCase{"GreyHeldSinksAndTurnsItsEdgesRound", Color::RGB(128, 128, 128), true,
                  {Color::RGB(111, 111, 111), Color::RGB(69, 69, 69), Color::RGB(144, 144, 144)}},
        BevelCase{"BrightRedPalesOnItsLightEdge", Color::RGB(200, 0, 0), false,
                  {Color::RGB(200, 0, 0), Color::RGB(255, 5, 5), Color::RGB(125, 0, 0)}},
        BevelCase{"WhiteKeepsItsLightEdgeWhite", Color::RGB(255, 255, 255), false,
                  {Color::RGB(255, 255, 255), Color::RGB(255, 255, 255), Color::RGB(159, 159, 159)}},
        BevelCase{"BlackStaysBlack", Color::RGB(0, 0, 0), true,
                  {Color::RGB(0, 0, 0), Color::RGB(0, 0, 0), Color::RGB(0, 0, 0)}}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
