// Picture.Save and SpecialFolder.Desktop on their own.

#include <sys/stat.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "framework/object/exceptions.h"
#include "framework/pictures/graphics.h"
#include "framework/pictures/picture.h"
#include "framework/files/special_folder.h"
#include "tests/save/save_support.h"
#include "tests/support/program_fixture.h"

namespace {

using framework::FolderItem;
using framework::Picture;

// Each test gets its own temporary folder and a 7 by 5 picture filled with the colour 0x00FF8000,
// which the tests read back from the saved file as opaque (255, 128, 0).
class PictureSave : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    auto g = picture->Graphics();
    g->SetDrawingColor(framework::Color{0x00FF8000});
    g->FillRectangle(0, 0, 7, 5);
  }

  // Only names a file inside the temporary folder; nothing is created on disk.
  framework::Ref<FolderItem> FileNamed(const QString& name) const {
    return std::make_shared<FolderItem>(folder.filePath(name).toStdString());
  }

  QTemporaryDir folder;
  framework::Ref<Picture> picture = std::make_shared<Picture>(7, 5);
};

TEST_F(PictureSave, WritesThePixelsAsPNG) {
  picture->Save(FileNamed("p.png"), Picture::SaveFormat::PNG);
  const test_support::Image saved = save_test::ReadPNG(FileNamed("p.png")->NativePath());
  EXPECT_EQ(saved.Width(), 7);
  EXPECT_EQ(saved.Height(), 5);
  // (3, 2) lies inside the filled 7 by 5 rectangle, so the pixel there must carry the fill colour.
  EXPECT_EQ(saved.Pixel(3, 2), test_support::Opaque(255, 128, 0));
}

// Where the folder takes new files, a save writes a new file and puts it in
// the old one's place only when it is whole.
TEST_F(PictureSave, ReplacesAnExistingFileWithANewOne) {
  picture->Save(FileNamed("p.png"), Picture::SaveFormat::PNG);
  struct stat first {}, second {};
  ASSERT_EQ(stat(folder.filePath("p.png").toLocal8Bit().constData(), &first), 0);
  picture->Save(FileNamed("p.png"), Picture::SaveFormat::PNG);
  ASSERT_EQ(stat(folder.filePath("p.png").toLocal8Bit().constData(), &second), 0);
  EXPECT_NE(second.st_ino, first.st_ino) << "the file was written over in place";
  // The listing includes hidden files, so a temporary file left beside p.png after the save also
  // fails the test.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"p.png"});
}

// The second save goes to link.png after the picture is refilled with 0x000000FF. The new colour
// must end up in real.png while link.png is still a link.
TEST_F(PictureSave, WritesThroughALinkAndKeepsTheLink) {
  picture->Save(FileNamed("real.png"), Picture::SaveFormat::PNG);
  ASSERT_TRUE(QFile::link(folder.filePath("real.png"), folder.filePath("link.png")));
  picture->Graphics()->SetDrawingColor(framework::Color{0x000000FF});
  picture->Graphics()->FillRectangle(0, 0, 7, 5);
  picture->Save(FileNamed("link.png"), Picture::SaveFormat::PNG);
  EXPECT_TRUE(QFileInfo(folder.filePath("link.png")).isSymLink());
  EXPECT_EQ(save_test::ReadPNG(FileNamed("real.png")->NativePath()).Pixel(0, 0), test_support::Opaque(0, 0, 255));
}

TEST_F(PictureSave, RefusesToReplaceAnythingButARegularFile) {
  const QString pipe = folder.filePath("pipe.png");
  // mkfifo makes a named pipe under the target name. The save must throw with the path and the
  // reason, and afterwards the pipe must still exist and must not have become a regular file.
  ASSERT_EQ(mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
  try {
    picture->Save(FileNamed("pipe.png"), Picture::SaveFormat::PNG);
    FAIL() << "saving onto a pipe succeeded";
  } catch (const framework::IOException& failure) {
    EXPECT_EQ(failure.Message(), pipe.toStdString() + ": this is not a regular file");
  }
  EXPECT_FALSE(QFileInfo(pipe).isFile());
  EXPECT_TRUE(QFileInfo(pipe).exists());
}

TEST_F(PictureSave, MessageNamesTheFileAndTheReason) {
  // The folder gone is never made, so the message carries the system's text for a missing path
  // after the file's path.
  const auto file = std::make_shared<FolderItem>(folder.filePath("gone/p.png").toStdString());
  try {
    picture->Save(file, Picture::SaveFormat::PNG);
    FAIL() << "saving into a missing folder succeeded";
  } catch (const framework::IOException& failure) {
    EXPECT_EQ(failure.Message(), file->NativePath() + ": No such file or directory");
  }
}

TEST_F(PictureSave, NilFileAndQualityOutOfRangeAreProgrammingErrors) {
  // A nil file and the qualities 101 and -2 must throw before anything is written, as the check
  // that q.png does not exist shows. Quality 0 is then accepted and writes the picture.
  EXPECT_THROW(picture->Save(nullptr, Picture::SaveFormat::PNG), framework::NilObjectException);
  EXPECT_THROW(picture->Save(FileNamed("q.png"), Picture::SaveFormat::PNG, 101), framework::InvalidArgumentException);
  EXPECT_THROW(picture->Save(FileNamed("q.png"), Picture::SaveFormat::PNG, -2), framework::InvalidArgumentException);
  EXPECT_FALSE(QFileInfo::exists(folder.filePath("q.png")));
  EXPECT_NO_THROW(picture->Save(FileNamed("q.png"), Picture::SaveFormat::PNG, 0));
  EXPECT_EQ(save_test::ReadPNG(FileNamed("q.png")->NativePath()).Pixel(1, 1), test_support::Opaque(255, 128, 0));
}

// A user whose home is a fresh folder, with or without a desktop folder.
class SpecialFolderDesktop : public ::testing::TestWithParam<bool> {
 protected:
  // HOME is pointed at the fresh folder and XDG_CONFIG_HOME is unset, so the lookup sees no
  // configuration but what lies under that home. The old values are kept for TearDown.
  void SetUp() override {
    ASSERT_TRUE(home.isValid());
    savedHome = qgetenv("HOME");
    savedConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    qunsetenv("XDG_CONFIG_HOME");
  }
  void TearDown() override {
    qputenv("HOME", savedHome);
    // XDG_CONFIG_HOME is set back only when it held a value, so one that was unset or empty before
    // stays unset.
    if (!savedConfig.isEmpty()) qputenv("XDG_CONFIG_HOME", savedConfig);
  }

  QTemporaryDir home;
  QByteArray savedHome, savedConfig;
};

TEST_P(SpecialFolderDesktop, IsTheDesktopFolderOrElseTheHomeFolder) {
  const bool hasDesktop = GetParam();
  if (hasDesktop) {
    ASSERT_TRUE(QDir(home.path()).mkdir("Desktop"));
  }
  const QString expected = hasDesktop ? home.filePath("Desktop") : home.path();
  // Both sides are made canonical, so links in the temporary folder's path do not make equal
  // folders compare unequal.
  EXPECT_EQ(QFileInfo(QString::fromStdString(framework::SpecialFolder::Desktop()->NativePath())).canonicalFilePath(),
            QFileInfo(expected).canonicalFilePath());
}

// Bool runs the test with false, then true, named WithoutDesktop and WithDesktop.
INSTANTIATE_TEST_SUITE_P(Homes, SpecialFolderDesktop, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "WithDesktop" : "WithoutDesktop"; });

}  // namespace
