// What the About window shows once it has opened: its texts and the donate
// picture stretched to the image viewer.

#include "app/app.h"
#include "framework/object/strings.h"
#include "info/build_settings.h"
#include "info/donate_paypal.h"
#include "info/program_name.h"
#include "tests/info/info_fixture.h"
#include "tests/support/program_fixture.h"

namespace {

using info_test::InformationWindowsTest;
using info_test::PixelOf;

// Adds to the information windows fixture a way to write a donate picture that shows where a
// stretch moved its content.
class AboutWindowTest : public InformationWindowsTest {
 protected:
  // A donate picture whose left and top halves are red and the rest blue
  // along the longer side, so that a stretch shows where the halves went.
  void WriteHalvedPicture(int width, int height) {
    test_support::WriteHalvedPng(PicturePath(), width, height, info_test::kRed, info_test::kBlue);
  }
};

TEST_F(AboutWindowTest, ShowsProgramNameVersionAndAuthorLines) {
  auto window = winAbout::ImplicitInstance();
  EXPECT_EQ(window->lblProgramName()->Text(), ProgramName());
  // With the application's numbers left as they are, the label reads "1.0.1".
  EXPECT_EQ(window->lblVersionNumber()->Text(), "1.0.1");
  // Taken from the framework's EndOfLine, so the expected text uses the same line end as the
  // label, whatever it is.
  const std::string lineEnd = framework::EndOfLine;
  EXPECT_EQ(window->lblCopywrite()->Text(), "Written by: " + std::string(build_settings::kAuthorName) + lineEnd +
                                                "Copywrite: " + std::string(build_settings::kCopyrightDate) +
                                                lineEnd + "Copywrite by: " +
                                                std::string(build_settings::kCopyrightHolder));
}

TEST_F(AboutWindowTest, VersionTextFollowsTheApplicationsNumbers) {
  auto app = App::Instance();
  // The numbers are set before the window opens and reset right after, so the label must hold what
  // it read when it opened; its text keeps three numbers and drops the fourth, 0.
  app->x_SetVersionData(12, 3, 45, 0, 3, "Tessaly Software", "12.3.45.0", "");
  auto window = winAbout::ImplicitInstance();
  app->x_SetVersionData(1, 0, 1, 0, 3, "Tessaly Software", "1.0.1.0", "");
  EXPECT_EQ(window->lblVersionNumber()->Text(), "12.3.45");
}

// width and height are those of the written picture; splitsAcross says whether red and blue meet
// along a column (true) or a row.
struct StretchCase {
  int width, height;
  // Where the red half ends in the 190 x 105 copy.
  bool splitsAcross;
  int split;
};

class DonateStretch : public AboutWindowTest, public ::testing::WithParamInterface<StretchCase> {};

TEST_P(DonateStretch, FillsTheViewerWithoutKeepingTheAspect) {
  // For 380 x 105, the red half is columns 0 to 189, and squeezed to 190 wide it ends at column
  // 95; checks are made at 92 and 97. For 95 x 210, red is rows 0 to 104, and at half height it
  // ends near row 52; checks are made at 49 and 54.
  const auto c = GetParam();
  WriteHalvedPicture(c.width, c.height);
  auto window = winAbout::ImplicitInstance();
  const auto shown = window->imgDonate()->Image();
  ASSERT_TRUE(shown);
  // The viewer's size is 190 x 105 in both cases, whatever the picture's proportions.
  EXPECT_EQ(shown->Width(), 190);
  EXPECT_EQ(shown->Height(), 105);
  // Nothing cropped and no border: the corners hold the picture's corners.
  EXPECT_EQ(PixelOf(*shown, 0, 0), info_test::kRed);
  EXPECT_EQ(PixelOf(*shown, 189, 104), info_test::kBlue);
  if (c.splitsAcross) {
    // The samples are taken a few pixels off the seam, not on it.
    EXPECT_EQ(PixelOf(*shown, c.split - 3, 50), info_test::kRed);
    EXPECT_EQ(PixelOf(*shown, c.split + 2, 50), info_test::kBlue);
  } else {
    EXPECT_EQ(PixelOf(*shown, 95, c.split - 3), info_test::kRed);
    EXPECT_EQ(PixelOf(*shown, 95, c.split + 2), info_test::kBlue);
  }
}

// The first picture shrinks only in width; the second stretches in width and shrinks in height, so
// the aspect is not kept in either.
INSTANTIATE_TEST_SUITE_P(Pictures, DonateStretch,
                         ::testing::Values(StretchCase{380, 105, true, 95},  // squeezed to half its width
                                           StretchCase{95, 210, false, 52}   // twice as wide, half as high
                                           ));

// The viewer must get a scaled copy, while the picture DonatePayPal returns keeps its size and its
// pixels.
TEST_F(AboutWindowTest, ScalingLeavesTheCachedPictureAsItWas) {
  WriteHalvedPicture(380, 105);
  auto window = winAbout::ImplicitInstance();
  const auto cached = DonatePayPal();
  ASSERT_TRUE(cached);
  EXPECT_NE(window->imgDonate()->Image(), cached) << "the viewer holds a copy";
  EXPECT_EQ(cached->Width(), 380);
  EXPECT_EQ(cached->Height(), 105);
  // In the unscaled 380-wide picture, red and blue meet at column 190, so column 200 is blue and
  // column 180 red.
  EXPECT_EQ(PixelOf(*cached, 200, 50), info_test::kBlue);
  EXPECT_EQ(PixelOf(*cached, 180, 50), info_test::kRed);
}

TEST_F(AboutWindowTest, WithoutAPictureTheViewerStaysEmptyAndTheLabelsAreFilled) {
  auto window = winAbout::ImplicitInstance();
  // With no picture file in place, the viewer has no image.
  EXPECT_FALSE(window->imgDonate()->Image());
  EXPECT_EQ(window->lblVersionNumber()->Text(), "1.0.1");
  // The labels no longer show their layout's placeholder texts, so filling them does not depend on
  // the picture loading.
  EXPECT_NE(window->lblCopywrite()->Text(), "Copywrite Information\r\n");
  EXPECT_NE(window->lblProgramName()->Text(), "Program Name");
}

// Only Layout, CreateControls and Opening are handled; the four other events listed must stay
// unimplemented.
TEST_F(AboutWindowTest, HandlesOnlyItsCreationEvents) {
  auto window = winAbout::ImplicitInstance();
  for (const char* event : {"Layout", "CreateControls", "Opening"})
    EXPECT_TRUE(InfoWindowsTestAccess::IsEventImplemented(*window, event)) << event;
  for (const char* event : {"AddMenuHandlers", "Closing", "KeyDown", "Resized"})
    EXPECT_FALSE(InfoWindowsTestAccess::IsEventImplemented(*window, event)) << event;
}

}  // namespace
