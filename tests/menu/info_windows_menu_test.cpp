// Help > About and Help > License Agreement: one window of each, shown again
// rather than made again while it lives.

#include "framework/object/cast.h"
#include "framework/controls/desktop_label.h"
#include "framework/controls/desktop_text_area.h"
#include "framework/testing/testing.h"
#include "info/win_about.h"
#include "info/win_license.h"
#include "tests/menu/menu_support.h"
#include "tests/support/program_fixture.h"

namespace {

using framework::Cast;
using framework::Ref;
using menu_test::Choose;
using menu_test::OpenWindowsOf;

// The About window's Opening fills the version label; the licence window's
// builds the licence text. A marker put in their place shows whether
// Opening ran again.
const char* const kMarker = "marker left by the test";

// Finds the label by its control name, typed as a label so its text can be read and replaced by
// the marker.
Ref<framework::DesktopLabel> VersionLabel(const framework::DesktopWindow& about) {
  return Cast<framework::DesktopLabel>(about.ControlByName("lblVersionNumber"));
}

// The same lookup for the licence window's text area.
Ref<framework::DesktopTextArea> LicenceText(const framework::DesktopWindow& licence) {
  return Cast<framework::DesktopTextArea>(licence.ControlByName("txtLicense"));
}

// Each test starts from a fresh main window with every other window closed. TearDown closes them
// again, so a window one test leaves open is not counted by the next test's TheOnly.
class HelpMenu : public ::testing::Test {
 protected:
  void SetUp() override {
    window = test_support::FreshMainWindow();
    menu_test::CloseOtherWindows(*window);
  }
  void TearDown() override { menu_test::CloseOtherWindows(*window); }

  // Expects exactly one open window of the class. It returns null when none is open, so the
  // caller's ASSERT_NE ends the test. With several open, the expectation fails and the first one
  // is returned.
  Ref<framework::DesktopWindow> TheOnly(const framework::ClassTable& table) {
    const auto windows = OpenWindowsOf(table);
    EXPECT_EQ(windows.size(), 1u) << table.name;
    return windows.empty() ? nullptr : windows.front();
  }

  Ref<Window1> window;
};

// Choosing About again must bring back the same window. Its OK button only hides it: the window is
// not closed, so a third choice shows it again. The marker left untouched proves Opening did not
// run again.
TEST_F(HelpMenu, AboutTwiceAndAfterItsOKShowsOneWindowWhoseOpeningRanOnce) {
  Choose(*window, "HelpAbout");
  const auto about = TheOnly(winAbout::Lookup());
  ASSERT_NE(about, nullptr);
  EXPECT_TRUE(about->Visible());
  // "1.0.1" is the text Opening writes into the version label.
  EXPECT_EQ(VersionLabel(*about)->Text(), "1.0.1");
  VersionLabel(*about)->SetText(kMarker);

  Choose(*window, "HelpAbout");
  EXPECT_EQ(TheOnly(winAbout::Lookup()), about);
  EXPECT_TRUE(about->Visible());

  menu_test::Press(*about, "Button1");
  EXPECT_FALSE(about->Visible());
  EXPECT_FALSE(about->IsClosed());

  Choose(*window, "HelpAbout");
  EXPECT_EQ(TheOnly(winAbout::Lookup()), about);
  EXPECT_TRUE(about->Visible());
  EXPECT_EQ(VersionLabel(*about)->Text(), kMarker) << "Opening ran again";
}

// Unlike About's OK, the licence window's OK closes it. The next choice therefore makes a new
// window, whose Opening builds the same text again.
TEST_F(HelpMenu, LicenseAgreementWhileOpenGivesTheSameWindowAndAfterItsOKANewOne) {
  Choose(*window, "HelpLicenseAgreement");
  const auto licence = TheOnly(winLicense::Lookup());
  ASSERT_NE(licence, nullptr);
  EXPECT_TRUE(licence->Visible());
  // Kept so the text of the renewed window can be compared with the first window's.
  const std::string text = LicenceText(*licence)->Text();
  EXPECT_FALSE(text.empty());
  LicenceText(*licence)->SetText(kMarker);

  Choose(*window, "HelpLicenseAgreement");
  EXPECT_EQ(TheOnly(winLicense::Lookup()), licence);
  EXPECT_EQ(LicenceText(*licence)->Text(), kMarker);

  menu_test::Press(*licence, "btnOK");
  EXPECT_TRUE(licence->IsClosed());
  EXPECT_TRUE(OpenWindowsOf(winLicense::Lookup()).empty());

  Choose(*window, "HelpLicenseAgreement");
  const auto renewed = TheOnly(winLicense::Lookup());
  ASSERT_NE(renewed, nullptr);
  EXPECT_NE(renewed, licence);
  EXPECT_TRUE(renewed->Visible());
  EXPECT_EQ(LicenceText(*renewed)->Text(), text);
}

// The About window's licence button opens the licence window and leaves About visible. Help >
// License Agreement then reuses that window instead of making a second one.
TEST_F(HelpMenu, AboutsLicenseAgreementButtonShowsTheLicenceWindowBesideIt) {
  Choose(*window, "HelpAbout");
  const auto about = TheOnly(winAbout::Lookup());
  ASSERT_NE(about, nullptr);
  menu_test::Press(*about, "btnLicense");
  const auto licence = TheOnly(winLicense::Lookup());
  ASSERT_NE(licence, nullptr);
  EXPECT_TRUE(licence->Visible());
  EXPECT_TRUE(about->Visible());

  Choose(*window, "HelpLicenseAgreement");
  EXPECT_EQ(TheOnly(winLicense::Lookup()), licence);
}

}  // namespace
