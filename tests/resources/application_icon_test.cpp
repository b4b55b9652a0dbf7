// The program's windows take their icon from the .ico beside the executable. This test
// binary is named like the program ("<name>.exe") and plays the executable's part.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImage>

#include "framework/qt/application_icon.h"
#include "tests/support/fifo_watch.h"

namespace {

// Replaces the executable's file name with the same name ending in ".ico" in the same directory,
// so "/opt/p/prog.exe" gives "/opt/p/prog.ico". chop drops the last four characters whether or not
// the name ends in ".exe", so this relies on the binary being named that way.
QString IconBesideThisExecutable() {
  QString name = QCoreApplication::applicationFilePath().section('/', -1);
  name.chop(QStringLiteral(".exe").size());
  return QCoreApplication::applicationDirPath() + '/' + name + ".ico";
}

// SetUp and TearDown both remove the icon, so each test starts without one and leaves none behind.
class ApplicationIcon : public testing::Test {
 protected:
  void SetUp() override { QFile::remove(IconBesideThisExecutable()); }
  void TearDown() override { QFile::remove(IconBesideThisExecutable()); }
  static void PlaceIcon(const QString& source) { ASSERT_TRUE(QFile::copy(source, IconBesideThisExecutable())); }
};

// Uses the width for both sides, so it expects a square image. A pixel passes only if it is fully
// opaque and equal to its left-right and its top-bottom mirror.
bool IsOpaqueAndMirrorSymmetric(const QImage& image) {
  const int last = image.width() - 1;
  for (int y = 0; y <= last; ++y) {
    for (int x = 0; x <= last; ++x) {
      const QRgb pixel = image.pixel(x, y);
      if (qAlpha(pixel) != 255 || pixel != image.pixel(last - x, y) || pixel != image.pixel(x, last - y)) {
        return false;
      }
    }
  }
  return true;
}

TEST_F(ApplicationIcon, OffersEverySizeOfTheIconFileBesideTheExecutable) {
  PlaceIcon(PRISMELLE_INSTALLED_ICON_FILE);
  const QIcon icon = framework::qt::LoadApplicationIcon();
  // The four distinct sizes among the icon file's seven images.
  for (int size : {16, 32, 48, 256}) {
    EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size << " pixels";
    const QImage image = icon.pixmap(size).toImage();
    EXPECT_EQ(image.size(), QSize(size, size));
    EXPECT_TRUE(IsOpaqueAndMirrorSymmetric(image)) << size << " pixels";
  }
}

TEST_F(ApplicationIcon, IsEmptyWithoutAnIconFile) {
  EXPECT_TRUE(framework::qt::LoadApplicationIcon().isNull());
}

// A named pipe would hold the start until someone wrote to it.
TEST_F(ApplicationIcon, IsEmptyWhenTheIconIsANamedPipe) {
  test_support::FifoWatch pipe(IconBesideThisExecutable().toStdString());
  ASSERT_TRUE(pipe.Made());
  // The icon must come back empty without the pipe ever being opened.
  EXPECT_TRUE(framework::qt::LoadApplicationIcon().isNull());
  EXPECT_FALSE(pipe.WasOpened()) << "the loader opened the pipe";
}

// A file with text in it cannot be decoded as an icon, so the icon comes back empty.
TEST_F(ApplicationIcon, IsEmptyWhenTheIconFileIsUnreadable) {
  QFile garbage(IconBesideThisExecutable());
  ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
  garbage.write("not an icon");
  garbage.close();
  EXPECT_TRUE(framework::qt::LoadApplicationIcon().isNull());
}

}  // namespace

int main(int argc, char** argv) {
  // Falls back to the offscreen platform only when none is set, so the tests run without a
  // display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Created before the tests run: the executable path and the pixmaps the tests ask for need an
  // application object.
  QGuiApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
