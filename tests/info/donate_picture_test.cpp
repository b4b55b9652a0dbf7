// Loading the application's picture files, and the donate picture accessor
// that keeps the one it loaded.

#include <cstdint>
#include <filesystem>
#include <string>

#include "framework/pictures/picture.h"
#include "info/donate_paypal.h"
#include "tests/info/info_fixture.h"
#include "tests/support/deep_png.h"
#include "tests/support/fifo_watch.h"

namespace {

using info_test::InformationWindowsTest;

class DonatePictureTest : public InformationWindowsTest {
 protected:
  void WriteBytes(std::string_view bytes) { test_support::WriteBytes(PicturePath(), bytes); }
};

std::string BigEndian(std::uint32_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
          static_cast<char>(value)};
}

// A PNG signature and a header that claims the size, then no image data.
std::string PngHeaderClaiming(std::uint32_t width, std::uint32_t height) {
  const std::string chunk = "IHDR" + BigEndian(width) + BigEndian(height) + std::string("\x08\x06\x00\x00\x00", 5);
  // 8 bits, RGBA; the checksum is left wrong.
  return std::string("\x89PNG\r\n\x1a\n", 8) + BigEndian(13) + chunk + std::string(4, '\0');
}

TEST_F(DonatePictureTest, LoadsTheShippedPicture) {
  ASSERT_TRUE(std::filesystem::copy_file(PRISMELLE_DONATE_PICTURE_FILE, PicturePath()));
  const auto picture = framework::Picture::OpenFilesFromApp({"DonatePayPal.png"});
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Width(), 380);
  EXPECT_EQ(picture->Height(), 210);
}

TEST_F(DonatePictureTest, MissingCorruptOrHugeFilesGiveNil) {
  EXPECT_FALSE(framework::Picture::OpenFilesFromApp({"DonatePayPal.png"})) << "missing";
  WriteBytes("not a picture at all");
  EXPECT_FALSE(framework::Picture::OpenFilesFromApp({"DonatePayPal.png"})) << "corrupt";
  WriteBytes(PngHeaderClaiming(30000, 30000));
  EXPECT_FALSE(framework::Picture::OpenFilesFromApp({"DonatePayPal.png"})) << "30000 x 30000 header";
  WriteBytes(PngHeaderClaiming(0x7FFFFFFF, 1));
  EXPECT_FALSE(framework::Picture::OpenFilesFromApp({"DonatePayPal.png"})) << "side beyond any picture";
  WriteBytes(PngHeaderClaiming(64, 64));
  EXPECT_FALSE(framework::Picture::OpenFilesFromApp({"DonatePayPal.png"})) << "header without image data";
}

// Only a regular file is opened: the About window opens at once with an
// empty viewer when the name is taken by a folder or a named pipe, which
// would hold the program until someone wrote to it.
TEST_F(DonatePictureTest, ANameThatIsNoRegularFileIsNoPicture) {
#ifdef _WIN32
  GTEST_SKIP() << "no named pipes among the files";
#else
  {
    test_support::FifoWatch pipe(PicturePath());
    ASSERT_TRUE(pipe.Made());
    EXPECT_FALSE(winAbout::ImplicitInstance()->imgDonate()->Image());
    EXPECT_FALSE(pipe.WasOpened()) << "the program opened the pipe";
  }
  info_test::CloseInformationWindows();
  std::filesystem::create_directory(PicturePath());
  EXPECT_FALSE(winAbout::ImplicitInstance()->imgDonate()->Image());
#endif
}

// The bound counts pixels, whatever each takes in memory while it is
// decoded: 16 bits per channel take twice what the pictures hold.
TEST_F(DonatePictureTest, SixteenBitsPerChannelAreReadUpToTheBound) {
  const test_support::DeepColour orange{0xFFFF, 0x8080, 0x0000, 0xFFFF};
  test_support::WriteDeepPng(PicturePath(), 4096, 4096, orange);
  const auto picture = framework::Picture::OpenFilesFromApp({"DonatePayPal.png"});
  ASSERT_TRUE(picture) << "a 4096 x 4096 picture of 16 bits per channel was refused";
  EXPECT_EQ(picture->Width(), 4096);
  EXPECT_EQ(picture->Height(), 4096);
  EXPECT_EQ(picture->Pixel(4095, 4095), 0xFFFF8000u);
  test_support::WriteDeepPng(PicturePath(), 4097, 4096, orange);
  EXPECT_FALSE(framework::Picture::OpenFilesFromApp({"DonatePayPal.png"})) << "one column beyond the bound";
}

TEST_F(DonatePictureTest, NamesOutsideTheApplicationsFolderAreNotRead) {
  WriteDonatePicture(4, 4);
  const std::string absolute = PicturePath();
  EXPECT_FALSE(framework::Picture::OpenFilesFromApp({absolute}));
  EXPECT_FALSE(framework::Picture::OpenFilesFromApp({"../" + folder_.Path().filename().string() +
                                                     "/DonatePayPal.png"}));
}

TEST_F(DonatePictureTest, ThePictureIsReadOnceAndKept) {
  WriteDonatePicture(380, 105);
  const auto first = DonatePayPal();
  ASSERT_TRUE(first);
  ASSERT_TRUE(std::filesystem::remove(PicturePath()));
  WriteDonatePicture(10, 10, 0x00FF00);
  EXPECT_EQ(DonatePayPal(), first) << "the file was read again";
  EXPECT_EQ(first->Width(), 380);
}

TEST_F(DonatePictureTest, AMissingPictureIsTriedAgainAndPickedUpLater) {
  EXPECT_FALSE(DonatePayPal());
  EXPECT_FALSE(DonatePayPal());
  WriteDonatePicture(95, 210);
  const auto loaded = DonatePayPal();
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->Height(), 210);
}

TEST_F(DonatePictureTest, ANewAboutWindowPicksUpAPictureAddedLater) {
  EXPECT_FALSE(winAbout::ImplicitInstance()->imgDonate()->Image());
  info_test::CloseInformationWindows();
  WriteDonatePicture(380, 105);
  EXPECT_TRUE(winAbout::ImplicitInstance()->imgDonate()->Image());
}

}  // namespace
