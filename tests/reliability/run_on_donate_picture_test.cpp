// A donate picture whose compressed image data runs on far past its last row
// is shown as it is, and decoding it costs what its size needs: the decoder
// is never given the bytes after the last row, so however long they would
// take to inflate, the About window opens at once and keys answer.

#include <gtest/gtest.h>

#include <cstdint>

#include "framework/controls/desktop_image_viewer.h"
#include "framework/testing/testing.h"
#include "info/donate_paypal.h"
#include "tests/info/info_fixture.h"
#include "tests/support/deep_png.h"
#include "tests/support/program_fixture.h"

namespace {

constexpr std::uint32_t kSide = 64;
constexpr std::uint32_t kGreen = 0x20C040;
// What follows the rows: 256 MiB of zeros, from a file of under 2 MB.
constexpr std::uint64_t kRunOn = 256ull << 20;

class RunOnDonatePicture : public info_test::InformationWindowsTest {};

TEST_F(RunOnDonatePicture, AboutShowsThePictureAndTheDecoderNeverSeesWhatFollowsTheLastRow) {
  test_support::WriteRunOnPng(PicturePath(), kSide, kSide, kGreen, kRunOn);
  const auto messagesBefore = test_support::MessageLog().size();

  auto about = winAbout::ImplicitInstance();
  about->Show(nullptr);
  framework::testing::ProcessEvents();

  ASSERT_TRUE(about->Visible());
  const auto picture = DonatePayPal();
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Width(), kSide);
  EXPECT_EQ(picture->Height(), kSide);
  EXPECT_EQ(info_test::PixelOf(*picture, 0, 0), kGreen);
  EXPECT_EQ(info_test::PixelOf(*picture, kSide - 1, kSide - 1), kGreen);
  const auto shown = about->imgDonate()->Image();
  ASSERT_TRUE(shown);
  EXPECT_EQ(info_test::PixelOf(*shown, static_cast<int>(shown->Width() / 2), static_cast<int>(shown->Height() / 2)),
            kGreen);
  EXPECT_EQ(test_support::MessageLog().size(), messagesBefore) << "nothing failed";

  // The program goes on answering keys.
  auto window = test_support::FreshMainWindow();
  framework::testing::PressKey(*window, "+");
  EXPECT_EQ(window->Title(), "Tessaly Prismelle (Symmetry: 9)");
}

}  // namespace
