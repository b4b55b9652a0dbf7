// File > Save as PNG to places that cannot take the file: the user is told
// what went wrong, nothing on disk changes, and drawing and saving go on.

#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <functional>
#include <map>

#include "tests/save/save_support.h"
#include "tests/support/program_fixture.h"

namespace {

using save_test::ChooseSaveAsPNG;

const std::string kExistingContent = "the drawing saved last week";

// Every file and folder below root, with the files' bytes.
std::map<std::string, std::string> Snapshot(const QString& root) {
  std::map<std::string, std::string> entries;
  const auto filters = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
  for (QDirIterator it(root, filters, QDirIterator::Subdirectories); it.hasNext();) {
    const QString path = it.next();
    const std::string relative = QDir(root).relativeFilePath(path).toStdString();
    entries[relative] = it.fileInfo().isDir() ? "<folder>" : save_test::FileBytes(path.toStdString());
  }
  return entries;
}

void WriteFile(const QString& path, const std::string& content) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
  ASSERT_EQ(file.write(content.data(), static_cast<qint64>(content.size())), static_cast<qint64>(content.size()));
}

class SaveFailure : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    window = test_support::FreshMainWindow();
    save_test::DrawSomeStrokes(*window);
    test_support::MessageLog().clear();
  }

  QString PathOf(const QString& name) const { return folder.filePath(name); }

  // Saves to the target and checks what the user sees and what is left on disk.
  void ExpectFailedSave(const QString& target, const QString& watched, const std::string& reason) {
    test_support::MessageLog().clear();
    const auto before = Snapshot(watched);
    dialogs.Choose(target.toStdString());
    ChooseSaveAsPNG(*window);
    ASSERT_EQ(test_support::MessageLog().size(), 1u);
    const std::string& message = test_support::MessageLog()[0];
    EXPECT_EQ(message.rfind("Could not save file: ", 0), 0u) << message;
    EXPECT_NE(message.find(reason), std::string::npos) << message;
    EXPECT_EQ(Snapshot(watched), before) << "a file changed, or a partial file was left";
  }

  // After a failure the drawing goes on and the next save works.
  void ExpectDrawingAndSavingGoOn() {
    test_support::MessageLog().clear();
    const test_support::Image before = test_support::ImageOf(*Window1TestAccess::Buffer(*window));
    save_test::MoveAlong(*window, {{200, 420}, {160, 460}, {150, 500}});
    const test_support::Image after = test_support::ImageOf(*Window1TestAccess::Buffer(*window));
    EXPECT_FALSE(save_test::SamePixels(before, after)) << "drawing stopped after the failed save";

    const std::string good = PathOf("afterwards.png").toStdString();
    dialogs.Choose(good);
    ChooseSaveAsPNG(*window);
    EXPECT_TRUE(test_support::MessageLog().empty());
    EXPECT_TRUE(save_test::SamePixels(save_test::ReadPNG(good), after));
  }

  QTemporaryDir folder;
  save_test::SaveDialogAnswers dialogs;
  framework::Ref<Window1> window;
};

// Places that refuse the file whoever runs the program, root included.
struct RefusingPlace {
  const char* name;
  std::function<QString(const QString& root)> prepare;  // gives the target
  const char* reason;
};

class SaveToRefusingPlace : public SaveFailure, public ::testing::WithParamInterface<RefusingPlace> {};

TEST_P(SaveToRefusingPlace, TellsWhatWentWrongChangesNothingAndDrawingGoesOn) {
  const QString target = GetParam().prepare(folder.path());
  ExpectFailedSave(target, folder.path(), GetParam().reason);
  ExpectDrawingAndSavingGoOn();
}

INSTANTIATE_TEST_SUITE_P(
    Places, SaveToRefusingPlace,
    ::testing::Values(
        RefusingPlace{"MissingFolder", [](const QString& root) { return root + "/missing/drawing.png"; },
                      "No such file or directory"},
        RefusingPlace{"FolderBelowARegularFile",
                      [](const QString& root) {
                        WriteFile(root + "/plain", kExistingContent);
                        return root + "/plain/drawing.png";
                      },
                      "Not a directory"},
        RefusingPlace{"TargetIsAFolder",
                      [](const QString& root) {
                        QDir(root).mkdir("drawing.png");
                        WriteFile(root + "/drawing.png/inside.txt", kExistingContent);
                        return root + "/drawing.png";
                      },
                      "folder"},
        RefusingPlace{"NameLongerThanTheFileSystemTakes",
                      [](const QString& root) { return root + "/" + QString(252, 'c') + ".png"; },
                      "File name too long"},
        RefusingPlace{"TargetIsAFolderThroughALink",
                      [](const QString& root) {
                        QDir(root).mkdir("real");
                        QFile::link(root + "/real", root + "/linked.png");
                        return root + "/linked.png";
                      },
                      "folder"}),
    [](const auto& info) { return std::string(info.param.name); });

// A tiny file system filled to the last byte.
class SaveToFullDisk : public SaveFailure {
 protected:
  void SetUp() override {
    SaveFailure::SetUp();
    ASSERT_TRUE(QDir(folder.path()).mkdir("disk"));
    disk = PathOf("disk");
    if (mount("tmpfs", disk.toLocal8Bit().constData(), "tmpfs", 0, "size=64k") != 0)
      GTEST_SKIP() << "cannot mount a small tmpfs here (" << std::strerror(errno)
                   << "); the file size limit case covers a write that runs out of room";
    mounted = true;
    WriteFile(disk + "/drawing.png", kExistingContent);
    FillUp(disk + "/filler");
  }

  void TearDown() override {
    if (mounted) umount2(disk.toLocal8Bit().constData(), MNT_DETACH);
  }

  static void FillUp(const QString& path) {
    QFile filler(path);
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(1024, 'x');
    while (filler.write(block) == block.size()) {
    }
  }

  QString disk;
  bool mounted = false;
};

TEST_F(SaveToFullDisk, TellsThatThereIsNoSpaceAndKeepsTheExistingFile) {
  ExpectFailedSave(disk + "/drawing.png", disk, "No space left on device");
  ExpectFailedSave(disk + "/new.png", disk, "No space left on device");
  ExpectDrawingAndSavingGoOn();
}

// The process may write files of at most a few hundred bytes: every write
// past that fails, as on a disk that runs out of room halfway.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    previousHandler_ = signal(SIGXFSZ, SIG_IGN);
    rlimit limit{bytes, saved_.rlim_max};
    applied_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, previousHandler_);
  }
  bool Applied() const { return applied_; }

 private:
  rlimit saved_{};
  sighandler_t previousHandler_;
  bool applied_ = false;
};

TEST_F(SaveFailure, WriteThatStopsHalfwayKeepsTheExistingFileAndLeavesNoPartialFile) {
  WriteFile(PathOf("drawing.png"), kExistingContent);
  {
    FileSizeLimit limit(700);
    ASSERT_TRUE(limit.Applied());
    ExpectFailedSave(PathOf("drawing.png"), folder.path(), "File too large");
    ExpectFailedSave(PathOf("new.png"), folder.path(), "File too large");
  }
  ExpectDrawingAndSavingGoOn();
}

// A folder where the user may not make files: no temporary file can stand
// beside the target there. It holds a file the user may write, longer than
// any picture saved here, a short one, and one the user may only read.
class SaveInFolderWithoutWritePermission : public SaveFailure {
 protected:
  void SetUp() override {
    SaveFailure::SetUp();
    if (geteuid() == 0) GTEST_SKIP() << "permission bits do not stop root from writing";
    ASSERT_TRUE(QDir(folder.path()).mkdir("locked"));
    locked = PathOf("locked");
    WriteFile(locked + "/drawing.png", std::string(200000, 'x'));
    WriteFile(locked + "/small.png", kExistingContent);
    WriteFile(locked + "/read-only.png", kExistingContent);
    ASSERT_TRUE(QFile::setPermissions(locked + "/read-only.png", QFile::ReadOwner));
    ASSERT_TRUE(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
  }
  void TearDown() override {
    if (!locked.isEmpty()) QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }

  static ino_t FileNumber(const QString& path) {
    struct stat status {};
    EXPECT_EQ(stat(path.toLocal8Bit().constData(), &status), 0) << path.toStdString();
    return status.st_ino;
  }

  QString locked;
};

// The file is written over where it stands, byte for byte what a save
// elsewhere writes, and cut to that length.
TEST_F(SaveInFolderWithoutWritePermission, AFileTheUserMayWriteIsWrittenOverInPlace) {
  const std::string elsewhere = PathOf("elsewhere.png").toStdString();
  dialogs.Choose(elsewhere);
  ChooseSaveAsPNG(*window);
  const std::string target = (locked + "/drawing.png").toStdString();
  const ino_t fileNumber = FileNumber(locked + "/drawing.png");
  const auto listing = save_test::FolderListing(locked.toStdString());

  dialogs.Choose(target);
  ChooseSaveAsPNG(*window);
  EXPECT_TRUE(test_support::MessageLog().empty()) << test_support::MessageLog().front();
  EXPECT_TRUE(save_test::FileBytes(target) == save_test::FileBytes(elsewhere)) << "not the picture, or not cut to it";
  EXPECT_EQ(FileNumber(locked + "/drawing.png"), fileNumber) << "the file was replaced, not written over";
  EXPECT_EQ(save_test::FolderListing(locked.toStdString()), listing);
}

TEST_F(SaveInFolderWithoutWritePermission, AFileTheUserMayOnlyReadIsRefused) {
  ExpectFailedSave(locked + "/read-only.png", folder.path(), "Permission denied");
  ExpectDrawingAndSavingGoOn();
}

TEST_F(SaveInFolderWithoutWritePermission, ANewFileIsRefused) {
  ExpectFailedSave(locked + "/new.png", folder.path(), "Permission denied");
  ExpectDrawingAndSavingGoOn();
}

// The room for the whole picture is taken before the first byte is
// written: a file that cannot grow enough keeps its old content.
TEST_F(SaveInFolderWithoutWritePermission, AFileThatCannotGrowEnoughKeepsItsContent) {
  {
    FileSizeLimit limit(700);
    ASSERT_TRUE(limit.Applied());
    ExpectFailedSave(locked + "/small.png", folder.path(), "File too large");
  }
  ExpectDrawingAndSavingGoOn();
}

}  // namespace
