// Loading the application's picture files, and the donate picture accessor
// that keeps the one it loaded.

#include <QFile>
#include <QtEndian>

#include "framework/picture.h"
#include "info/donate_paypal.h"
#include "tests/info/info_fixture.h"

namespace {

using info_test::InformationWindowsTest;

class DonatePictureTest : public InformationWindowsTest {
 protected:
  void WriteBytes(const QByteArray& bytes) {
    QFile file(QString::fromStdString(PicturePath()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
};

// A PNG signature and a header that claims the size, then no image data.
QByteArray PngHeaderClaiming(quint32 width, quint32 height) {
  QByteArray bytes("\x89PNG\r\n\x1a\n", 8);
  QByteArray chunk("IHDR", 4);
  char size[8];
  qToBigEndian(width, size);
  qToBigEndian(height, size + 4);
  chunk.append(size, 8);
  chunk.append("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA
  char length[4];
  qToBigEndian(quint32(13), length);
  bytes.append(length, 4).append(chunk).append(QByteArray(4, '\0'));  // checksum left wrong
  return bytes;
}

TEST_F(DonatePictureTest, LoadsTheShippedPicture) {
  ASSERT_TRUE(QFile::copy(PRISMELLE_DONATE_PICTURE_FILE, QString::fromStdString(PicturePath())));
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

TEST_F(DonatePictureTest, NamesOutsideTheApplicationsFolderAreNotRead) {
  WriteDonatePicture(4, 4);
  const std::string absolute = PicturePath();
  EXPECT_FALSE(framework::Picture::OpenFilesFromApp({absolute}));
  EXPECT_FALSE(framework::Picture::OpenFilesFromApp({"../" + folder_.path().section('/', -1).toStdString() +
                                                     "/DonatePayPal.png"}));
}

TEST_F(DonatePictureTest, ThePictureIsReadOnceAndKept) {
  WriteDonatePicture(380, 105);
  const auto first = DonatePayPal();
  ASSERT_TRUE(first);
  ASSERT_TRUE(QFile::remove(QString::fromStdString(PicturePath())));
  WriteDonatePicture(10, 10, Qt::green);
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
