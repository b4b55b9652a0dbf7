// File > Save as PNG to places that cannot take the file: the user is told
// what went wrong, nothing on disk changes, and drawing and saving go on.

#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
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
        RefusingPlace{"TargetIsAFolderThroughALink",
                      [](const QString& root) {
                        QDir(root).mkdir("real");
                        QFile::link(root + "/real", root + "/linked.png");
                        return root + "/linked.png";
                      },
                      "folder"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveFailure, FolderWithoutWritePermission) {
  if (geteuid() == 0) GTEST_SKIP() << "permission bits do not stop root from writing";
  const QString locked = PathOf("locked");
  ASSERT_TRUE(QDir(folder.path()).mkdir("locked"));
  WriteFile(locked + "/drawing.png", kExistingContent);
  ASSERT_TRUE(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
  ExpectFailedSave(locked + "/drawing.png", folder.path(), "Permission denied");
  QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  ExpectDrawingAndSavingGoOn();
}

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

}  // namespace
