// The information windows' lifecycles, driven by the backend's real clicks
// and key presses.

#include "drawing/window1.h"
#include "framework/testing/testing.h"
#include "info/license_text.h"
#include "info/program_name.h"
#include "info/web_addresses.h"
#include "tests/info/info_fixture.h"
#include "tests/support/program_fixture.h"

namespace {

using framework::testing::IsShown;
using info_test::InformationWindowsTest;
using info_test::OpenedURLs;
using info_test::OpenWindowsOf;

class LifecycleTest : public InformationWindowsTest {
 protected:
  // Runs pending events after the click, so its handlers have finished before the caller asserts.
  static void Click(const framework::DesktopUIControl& control) {
    framework::testing::Click(control);
    test_support::ProcessEvents();
  }
  static void TypeInto(winLicense& window, const std::string& text) {
    // Types into the licence text area; callers check the result without processing events.
    framework::testing::TypeText(*window.txtLicense(), text);
  }
};

TEST_F(LifecycleTest, AboutIsMadeHiddenAndOkOnlyHidesIt) {
  auto window = winAbout::ImplicitInstance();
  EXPECT_FALSE(IsShown(*window));
  window->Show(nullptr);
  test_support::ProcessEvents();
  ASSERT_TRUE(IsShown(*window));
  window->lblProgramName()->SetText("marked");  // a second Opening would overwrite it

  Click(*window->Button1());
  EXPECT_FALSE(IsShown(*window));
  EXPECT_FALSE(window->Visible());

  // A second request must return the hidden window rather than build a new one.
  auto again = winAbout::ImplicitInstance();
  again->Show(nullptr);
  test_support::ProcessEvents();
  EXPECT_EQ(again, window) << "the same window comes back";
  EXPECT_TRUE(IsShown(*again));
  EXPECT_EQ(again->lblProgramName()->Text(), "marked") << "Opening ran again";
  EXPECT_EQ(OpenWindowsOf(winAbout::Lookup()), 1);
}

TEST_F(LifecycleTest, AboutShowsWithTheSizeOfItsRecord) {
  auto window = winAbout::ImplicitInstance();
  window->Show(nullptr);
  test_support::ProcessEvents();
  EXPECT_EQ(window->Width(), 234);
  EXPECT_EQ(window->Height(), 398);
}

TEST_F(LifecycleTest, LicenceOkClosesAndTheNextWindowRebuildsItsText) {
  auto window = winLicense::ImplicitInstance();
  // The licence window shows without a Show call; events are processed so that it is on screen.
  test_support::ProcessEvents();
  EXPECT_TRUE(IsShown(*window)) << "its record makes it visible";
  EXPECT_EQ(window->Width(), 600);
  EXPECT_EQ(window->Height(), 576);
  // Marks the text so that the next window can be seen to rebuild it.
  TypeInto(*window, "edited ");
  ASSERT_TRUE(window->txtLicense()->Text().starts_with("edited "));

  Click(*window->btnOK());
  EXPECT_TRUE(window->IsClosed());
  EXPECT_FALSE(IsShown(*window));
  EXPECT_EQ(OpenWindowsOf(winLicense::Lookup()), 0);

  // After a close, the accessor builds a new window instead of returning the closed one.
  auto next = winLicense::ImplicitInstance();
  EXPECT_NE(next, window);
  EXPECT_EQ(next->txtLicense()->Text(), LicenseAgreementText(ProgramName())) << "the edit is gone";
}

TEST_F(LifecycleTest, LicenceButtonShowsOneLicenceWindowAndLeavesItsTextAlone) {
  auto about = winAbout::ImplicitInstance();
  about->Show(nullptr);
  test_support::ProcessEvents();

  Click(*about->btnLicense());
  ASSERT_EQ(OpenWindowsOf(winLicense::Lookup()), 1);
  auto license = winLicense::ImplicitInstance();
  EXPECT_TRUE(IsShown(*license));
  TypeInto(*license, "kept ");

  // Three more requests by two routes, the About button and the main window's Help menu action,
  // must all reuse the open licence window.
  Click(*about->btnLicense());
  Window1::ImplicitInstance()->HelpLicenseAgreement_Action();
  Click(*about->btnLicense());
  EXPECT_EQ(OpenWindowsOf(winLicense::Lookup()), 1);
  EXPECT_EQ(winLicense::ImplicitInstance(), license);
  EXPECT_TRUE(license->txtLicense()->Text().starts_with("kept ")) << "the text was rebuilt";
  EXPECT_TRUE(IsShown(*about)) << "the About window stays open beside it";

  // Once the window is closed, the same button makes a new window with fresh text.
  Click(*license->btnOK());
  Click(*about->btnLicense());
  auto fresh = winLicense::ImplicitInstance();
  EXPECT_NE(fresh, license);
  EXPECT_FALSE(fresh->txtLicense()->Text().starts_with("kept "));
}

TEST_F(LifecycleTest, HelpMenuAndAccessorNeverMakeASecondAboutWindow) {
  auto main = Window1::ImplicitInstance();
  // The About window is requested twice, hidden with OK, and requested again, and only one window
  // exists throughout.
  main->HelpAbout_Action();
  main->HelpAbout_Action();
  Click(*winAbout::ImplicitInstance()->Button1());
  main->HelpAbout_Action();
  EXPECT_EQ(OpenWindowsOf(winAbout::Lookup()), 1);
}

// Each entry holds a control of the About window, the function giving the address it should open,
// and a press point in the control's coordinates.
struct PressTarget {
  const char* name;
  std::string (*address)();
  int x, y;
};

// There are two points per control, one near its top-left corner and one well inside, so the
// opening does not depend on where the press lands.
const PressTarget kPressTargets[] = {
    {"lblLink", &WebSiteAddress, 5, 5},
    {"lblLink", &WebSiteAddress, 150, 15},
    {"imgDonate", &DonationPageAddress, 1, 1},
    {"imgDonate", &DonationPageAddress, 180, 100},
};

class PressOpensPage : public LifecycleTest, public ::testing::WithParamInterface<PressTarget> {};

TEST_P(PressOpensPage, OncePerPressWhereverItLands) {
  auto window = winAbout::ImplicitInstance();
  window->Show(nullptr);
  test_support::ProcessEvents();
  const auto target = window->ControlByName(GetParam().name);
  const int x = GetParam().x, y = GetParam().y;

  framework::testing::PressPointer(*target, x, y);
  // The address is recorded on the press itself, before any release.
  EXPECT_EQ(OpenedURLs(), std::vector<std::string>{GetParam().address()}) << "opens on the press";
  framework::testing::ReleasePointer(*target, x, y);
  framework::testing::PressPointer(*target, x, y);
  framework::testing::ReleasePointer(*target, x, y);
  // A second press and release add exactly one address, so releases open nothing.
  EXPECT_EQ(OpenedURLs().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(AboutWindow, PressOpensPage, ::testing::ValuesIn(kPressTargets));

TEST_F(LifecycleTest, PressHandlersAnswerFalse) {
  auto window = winAbout::ImplicitInstance();
  // The handlers are called directly, the image one with a point outside its 190 by 105 bounds,
  // which still opens the page.
  EXPECT_FALSE(window->lblLink_MouseDown(*InfoWindowsTestAccess::LblLink(*window), 3, 4));
  EXPECT_FALSE(window->imgDonate_MouseDown(*window->imgDonate(), -7, 900));
  // Addresses appear in the order of the calls.
  EXPECT_EQ(OpenedURLs(), (std::vector<std::string>{WebSiteAddress(), DonationPageAddress()}));
}

}  // namespace
