// The information windows' layout records: their byte form, their entry
// order, and what each one makes of its window or control.

#include <algorithm>

#include "drawing/window1_records.h"
#include "framework/values/color.h"
#include "framework/controls/desktop_bevel_button.h"
#include "framework/controls/desktop_button.h"
#include "framework/controls/desktop_image_viewer.h"
#include "framework/controls/desktop_label.h"
#include "framework/controls/desktop_text_area.h"
#include "framework/testing/testing.h"
#include "info/build_settings.h"
#include "info/win_about_records.h"
#include "info/win_license_records.h"
#include "tests/info/info_fixture.h"
#include "tests/support/program_fixture.h"

namespace {

using namespace info_test;
namespace about = win_about_records;
namespace license = win_license_records;

// The byte sizes are checked at compile time, so a changed record fails the build before any test
// runs.
static_assert(license::kWindow.size() == 320);
static_assert(license::kTxtLicense.size() == 618);
static_assert(license::kBtnOK.size() == 655);
static_assert(about::kWindow.size() == 308);
static_assert(about::kLblProgramName.size() == 378);
static_assert(about::kLblVersionNumber.size() == 382);
static_assert(about::kLblCopywrite.size() == 387);
static_assert(about::kButton1.size() == 359);
static_assert(about::kBtnLicense.size() == 377);
static_assert(about::kImgDonate.size() == 350);
// The link label stores the web domain as a string value, so its record grows by the domain's
// length.
static_assert(about::kLblLink.size() == 377 + build_settings::kWebDomain.size());

// Each entry holds a control's record, the class table whose property types give each value's
// width in EntryNames, and how many entries the record holds.
struct ControlRecord {
  const char* name;
  framework::LayoutRecordBytes bytes;
  const framework::ClassTable& (*target)();
  std::size_t entries;
};

const ControlRecord kControlRecords[] = {
    {"txtLicense", license::kTxtLicense, &framework::DesktopTextArea::Lookup, 42},
    {"btnOK", license::kBtnOK, &framework::DesktopBevelButton::Lookup, 43},
    {"lblProgramName", about::kLblProgramName, &framework::DesktopLabel::Lookup, 28},
    {"lblVersionNumber", about::kLblVersionNumber, &framework::DesktopLabel::Lookup, 28},
    {"lblCopywrite", about::kLblCopywrite, &framework::DesktopLabel::Lookup, 28},
    {"lblLink", about::kLblLink, &framework::DesktopLabel::Lookup, 29},
    {"Button1", about::kButton1, &framework::DesktopButton::Lookup, 28},
    {"btnLicense", about::kBtnLicense, &framework::DesktopButton::Lookup, 28},
    {"imgDonate", about::kImgDonate, &framework::DesktopImageViewer::Lookup, 24},
};

class ControlRecordTest : public ::testing::TestWithParam<ControlRecord> {};

TEST_P(ControlRecordTest, EntriesStandInAsciiOrderOfTheirNames) {
  // Decoding throws if a name is not a property of the target class or if the record does not end
  // on an entry boundary.
  const auto names = EntryNames(GetParam().bytes, GetParam().target());
  EXPECT_EQ(names.size(), GetParam().entries);
  // std::string compares bytes, so uppercase names sort before '_' (0x5F), and '_' sorts before
  // lowercase.
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end())) << GetParam().name;
  // In a sorted list any repeated name sits next to its twin, so adjacent_find finds it.
  EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end()) << "a name stands twice";
}

INSTANTIATE_TEST_SUITE_P(InformationWindows, ControlRecordTest, ::testing::ValuesIn(kControlRecords),
                         [](const auto& info) { return std::string(info.param.name); });

// This test and the sorted-order test can both hold only if every other entry name sorts below
// '_', as names beginning with an uppercase letter do.
TEST(PluginControlRecords, EndWithTheFourHiddenEntries) {
  for (const auto& [bytes, target] : {std::pair{framework::LayoutRecordBytes(license::kBtnOK),
                                                &framework::DesktopBevelButton::Lookup()},
                                      std::pair{framework::LayoutRecordBytes(about::kImgDonate),
                                                &framework::DesktopImageViewer::Lookup()}}) {
    const auto names = EntryNames(bytes, *target);
    // This needs at least four entries; the counts above are 43 and 24.
    const std::vector<std::string> last(names.end() - 4, names.end());
    EXPECT_EQ(last, (std::vector<std::string>{"_mIndex", "_mInitialParent", "_mName", "_mPanelIndex"}));
  }
}

// Compares only the names and their order, not the values.
TEST(WindowRecords, HoldTheMainWindowsEntriesInTheSameOrder) {
  const auto main = EntryNames(window1_records::kWindow, framework::DesktopWindow::Lookup());
  EXPECT_EQ(EntryNames(license::kWindow, framework::DesktopWindow::Lookup()), main);
  EXPECT_EQ(EntryNames(about::kWindow, framework::DesktopWindow::Lookup()), main);
}

// The eight bytes after the space, read least significant first, give 0xFFFFFFFF80000000. As a
// signed 64-bit number that is -2147483648, the smallest 32-bit integer.
TEST(WindowRecords, IndexIsTheLowest32BitIntegerInEightBytes) {
  const std::uint8_t expected[] = {'I', 'n', 'd', 'e', 'x', ' ', 0x00, 0x00, 0x00, 0x80, 0xFF, 0xFF, 0xFF, 0xFF};
  const auto at = std::search(about::kImgDonate.begin(), about::kImgDonate.end(), std::begin(expected),
                              std::end(expected));
  EXPECT_NE(at, about::kImgDonate.end());
}

class AppliedRecordsTest : public InformationWindowsTest {};

struct Geometry {
  std::int64_t left, top, width, height;
  bool operator==(const Geometry&) const = default;
};
// Collects the four placement values so that one comparison covers all of them.
Geometry GeometryOf(const framework::DesktopUIControl& c) { return {c.Left(), c.Top(), c.Width(), c.Height()}; }

TEST_F(AppliedRecordsTest, LicenceWindowAndControlsTakeTheirRecordedPlaces) {
  auto window = winLicense::ImplicitInstance();
  test_support::ProcessEvents();
  EXPECT_EQ(window->Title(), "License Agreement");
  EXPECT_EQ(window->Width(), 600);
  EXPECT_EQ(window->Height(), 576);
  EXPECT_EQ(window->MinimumWidth(), 64);
  EXPECT_EQ(window->MaximumHeight(), 32000);
  EXPECT_TRUE(window->Visible());
  EXPECT_FALSE(window->HasBackgroundColor());

  // The text area fills the width above the button. The button's right edge at 589 and bottom edge
  // at 567 leave 11 and 9 pixels to the edges of the 600 by 576 window.
  EXPECT_EQ(GeometryOf(*window->txtLicense()), (Geometry{0, 0, 600, 537}));
  EXPECT_EQ(GeometryOf(*window->btnOK()), (Geometry{505, 543, 84, 24}));
  EXPECT_TRUE(window->txtLicense()->LockBottom() && window->txtLicense()->LockRight());
  // With right and bottom locks the button follows the lower-right corner on resize, and the text
  // area's same locks let it grow.
  EXPECT_TRUE(window->btnOK()->LockRight() && window->btnOK()->LockBottom());
  EXPECT_FALSE(window->btnOK()->LockLeft() || window->btnOK()->LockTop());
}

TEST_F(AppliedRecordsTest, LicenceControlsShowTheirSettings) {
  auto window = winLicense::ImplicitInstance();
  auto text = window->txtLicense();
  // The text area is not read-only, so typing changes the text, as the lifecycle tests rely on.
  EXPECT_FALSE(text->ReadOnly());
  EXPECT_EQ(text->Font().size, 14.0f);
  EXPECT_EQ(text->TextColor()->ToColor(), framework::Color::RGB(0, 0, 0));
  EXPECT_EQ(text->BackgroundColor()->ToColor(), framework::Color::RGB(255, 255, 255));

  auto button = window->btnOK();
  EXPECT_EQ(button->Caption(), "OK");
  EXPECT_TRUE(button->Font().bold);
  EXPECT_EQ(button->Font().size, 15.0f);
  EXPECT_EQ(button->Font().name, "Consolas");
  EXPECT_TRUE(button->HasBackgroundColor());
  EXPECT_FALSE(button->Value());
  // The button is not a tab stop, which is why Tab reaches no control in the licence window.
  EXPECT_FALSE(button->AllowTabStop());
}

// The record asks for a vertical scroll bar: it shows along the right edge
// even while the whole text fits, where the white text area would be.
TEST_F(AppliedRecordsTest, LicenceTextShowsItsVerticalScrollBarForAShortText) {
  auto window = winLicense::ImplicitInstance();
  window->txtLicense()->SetText("One line.");
  test_support::ProcessEvents();
  const test_support::Image shot(*framework::testing::Grab(*window->txtLicense()));
  // Both checks use the middle row, and its centre must be the pure white of the text-area
  // background.
  const int middle = shot.Height() / 2;
  EXPECT_EQ(shot.Pixel(shot.Width() / 2, middle), test_support::Opaque(255, 255, 255));
  int darkest = 255;
  // Scans the nine columns from 12 to 4 pixels in from the right edge; any lightness under 245
  // there is not the white background.
  for (int x = shot.Width() - 12; x < shot.Width() - 3; ++x)
    darkest = std::min(darkest, test_support::Lightness(shot.Pixel(x, middle)));
  EXPECT_LT(darkest, 245) << "the right edge is as white as the text area";
}

TEST_F(AppliedRecordsTest, BevelButtonPaintsItsCaptionOnLightGreen) {
  auto window = winLicense::ImplicitInstance();
  test_support::ProcessEvents();
  const test_support::Image shot(*framework::testing::Grab(*window->btnOK()));
  // The point (10, 12) lies outside the caption area searched below, so it must show the face
  // colour 0x80FF80 exactly.
  EXPECT_EQ(shot.Pixel(10, 12), test_support::Opaque(0x80, 0xFF, 0x80));
  bool darkCaption = false;
  // Any pixel darker than lightness 80 in the 24 by 16 area at the button's centre counts as
  // caption.
  for (int x = 30; x < 54; ++x)
    for (int y = 4; y < 20; ++y) darkCaption |= test_support::Lightness(shot.Pixel(x, y)) < 80;
  EXPECT_TRUE(darkCaption) << "no black caption in the middle of the button";
}

// Every backend paints the shades the core works out for the face: the
// light upper and left edges, the dark lower and right ones over them.
TEST_F(AppliedRecordsTest, BevelButtonPaintsTheCoresShadesOnItsEdges) {
  auto window = winLicense::ImplicitInstance();
  test_support::ProcessEvents();
  const test_support::Image shot(*framework::testing::Grab(*window->btnOK()));
  // The expected edge colours come from the core's own ShadesFor for the face colour, not from
  // fixed values.
  const auto shades = framework::DesktopBevelButton::ShadesFor(framework::Color::RGB(0x80, 0xFF, 0x80), false);
  auto pixel = [](framework::Color c) { return test_support::Opaque(c.Red(), c.Green(), c.Blue()); };
  const int right = shot.Width() - 1, bottom = shot.Height() - 1;
  EXPECT_EQ(shot.Pixel(5, 0), pixel(shades.upperLeft));
  EXPECT_EQ(shot.Pixel(0, 5), pixel(shades.upperLeft));
  EXPECT_EQ(shot.Pixel(5, bottom), pixel(shades.lowerRight));
  EXPECT_EQ(shot.Pixel(right, 5), pixel(shades.lowerRight));
  // The two corners where a light edge meets a dark one must show the dark shade, which is how the
  // order of painting is checked.
  EXPECT_EQ(shot.Pixel(right, 0), pixel(shades.lowerRight));
  EXPECT_EQ(shot.Pixel(0, bottom), pixel(shades.lowerRight));
}

TEST_F(AppliedRecordsTest, AboutWindowAndControlsTakeTheirRecordedPlaces) {
  auto window = winAbout::ImplicitInstance();
  EXPECT_EQ(window->Title(), "About");
  EXPECT_EQ(window->Width(), 234);
  EXPECT_EQ(window->Height(), 398);
  // Unlike the licence window, the About window is made hidden.
  EXPECT_FALSE(window->Visible());
  EXPECT_FALSE(window->Resizeable());

  const std::pair<const char*, Geometry> expected[] = {
      {"lblProgramName", {10, 7, 212, 35}}, {"lblVersionNumber", {10, 54, 212, 27}},
      {"lblCopywrite", {10, 93, 212, 59}},  {"Button1", {81, 356, 80, 22}},
      {"lblLink", {20, 198, 200, 20}},      {"imgDonate", {24, 239, 190, 105}},
      {"btnLicense", {52, 164, 130, 22}},
  };
  // Controls() is in creation order, and TabIndex equals each position from 0 to 6. Button1 is 3,
  // imgDonate 5 and btnLicense 6, which is the Tab cycle the keyboard tests expect once the labels
  // are skipped.
  ASSERT_EQ(window->Controls().size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const auto& control = window->Controls()[i];
    EXPECT_EQ(control->Name(), expected[i].first) << "creation order";
    EXPECT_EQ(GeometryOf(*control), expected[i].second) << control->Name();
    EXPECT_EQ(control->TabIndex(), static_cast<std::int64_t>(i)) << control->Name();
    // Every About control is locked to the top-left only, which suits a window that cannot be
    // resized.
    EXPECT_TRUE(control->LockLeft() && control->LockTop()) << control->Name();
    EXPECT_FALSE(control->LockRight() || control->LockBottom()) << control->Name();
  }
}

TEST_F(AppliedRecordsTest, AboutControlsShowTheirSettings) {
  auto window = winAbout::ImplicitInstance();
  for (auto button : {window->Button1(), window->btnLicense()}) {
    EXPECT_TRUE(button->Default());
    EXPECT_FALSE(button->Cancel());
    EXPECT_TRUE(button->Font().bold);
  }
  EXPECT_EQ(window->Button1()->Caption(), "OK");
  EXPECT_EQ(window->btnLicense()->Caption(), "License Agreement");

  auto link = InfoWindowsTestAccess::LblLink(*window);
  EXPECT_EQ(link->Text(), build_settings::kWebDomain);
  EXPECT_TRUE(link->Font().underline);
  EXPECT_EQ(link->TextColor()->ToColor(), framework::Color::RGB(0, 0, 255));
  // The link label handles its own presses, which is what lets a press on it open the web site.
  EXPECT_TRUE(link->HandlesMouseDown()) << "the link takes the mouse itself";
  EXPECT_EQ(window->lblProgramName()->TextColor()->ToColor(), framework::Color::RGB(0, 0, 0));
  EXPECT_EQ(window->lblProgramName()->Font().size, 20.0f);
  EXPECT_EQ(window->lblVersionNumber()->Font().size, 16.0f);
  // The picture is a tab stop, unlike the licence window's bevel button.
  EXPECT_TRUE(window->imgDonate()->AllowTabStop());
}

}  // namespace
