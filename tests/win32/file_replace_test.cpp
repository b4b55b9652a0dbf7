#include "framework/win32/file_replace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/win32/win32_api.h"

#include "framework/object/exceptions.h"
#include "tests/support/temporary_folder.h"
#include "tests/win32/file_bytes.h"

namespace {

using framework::IOException;
using framework::win32::WriteFileReplacing;
using win32_tests::ReadBytes;
using test_support::TemporaryFolder;
using win32_tests::WriteBytes;

const std::vector<unsigned char> kOld{'o', 'l', 'd'};
const std::vector<unsigned char> kNew{'n', 'e', 'w', 0, 0xFF, '!'};

class FileReplace : public ::testing::Test {
 protected:
  std::filesystem::path Target() const { return folder_.Path() / L"dessin \u00E9t\u00E9.png"; }
  std::string TargetUtf8() const { return folder_.File("dessin \u00E9t\u00E9.png"); }
  void Write() { WriteFileReplacing(TargetUtf8(), kNew); }
  // The message of the IOException the write raises; fails the test when none.
  std::string FailureOfWrite() {
    try {
      Write();
    } catch (const IOException& failure) {
      return failure.Message();
    }
    ADD_FAILURE() << "the write did not fail";
    return "";
  }

  TemporaryFolder folder_{test_support::kNameBeyondAscii};
};

TEST_F(FileReplace, WritesANewFile) {
  Write();
  EXPECT_EQ(ReadBytes(Target()), kNew);
  EXPECT_EQ(folder_.Entries().size(), 1u);
}

TEST_F(FileReplace, ReplacesAnExistingFileAndLeavesNothingElse) {
  WriteBytes(Target(), kOld);
  Write();
  Write();
  EXPECT_EQ(ReadBytes(Target()), kNew);
  EXPECT_EQ(folder_.Entries().size(), 1u);
}

// Another program holds the file open and lets nobody delete or rename it.
TEST_F(FileReplace, AFailedReplaceKeepsTheOldFileAndLeavesNoTemporaryFile) {
  WriteBytes(Target(), kOld);
  HANDLE holder = CreateFileW(Target().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(holder, INVALID_HANDLE_VALUE);
  const std::string message = FailureOfWrite();
  CloseHandle(holder);
  EXPECT_EQ(message.rfind(TargetUtf8() + ": ", 0), 0u) << message;
  EXPECT_GT(message.size(), TargetUtf8().size() + 2) << "the reason is missing";
  EXPECT_EQ(ReadBytes(Target()), kOld);
  EXPECT_EQ(folder_.Entries().size(), 1u);
}

// Windows refuses to replace a read-only file; Wine would replace it, so the
// program refuses it itself.
TEST_F(FileReplace, AReadOnlyFileIsNotReplaced) {
  WriteBytes(Target(), kOld);
  SetFileAttributesW(Target().c_str(), FILE_ATTRIBUTE_READONLY);
  EXPECT_EQ(FailureOfWrite().rfind(TargetUtf8() + ": ", 0), 0u);
  SetFileAttributesW(Target().c_str(), FILE_ATTRIBUTE_NORMAL);  // so that the folder can go
  EXPECT_EQ(ReadBytes(Target()), kOld);
  EXPECT_EQ(folder_.Entries().size(), 1u);
}

// The temporary file beside the target has a short name of its own, so a
// name as long as the file system allows is written and replaced too.
TEST_F(FileReplace, NamesUpToTheLongestAreWrittenAndReplaced) {
  for (const std::size_t length : {243u, 244u, 255u}) {
    const std::string name = std::string(length - 4, 'c') + ".png";
    WriteFileReplacing(folder_.File(name), kOld);
    WriteFileReplacing(folder_.File(name), kNew);
    EXPECT_EQ(ReadBytes(folder_.Path() / name), kNew) << length;
    EXPECT_EQ(folder_.Entries(), std::vector<std::filesystem::path>{name}) << length;
    std::filesystem::remove(folder_.Path() / name);
  }
}

// One character more than Windows' file systems take: the message says so,
// not that some file was not found, and nothing is left behind.
TEST_F(FileReplace, ANameTooLongFailsForThatReason) {
  const std::string target = folder_.File(std::string(256, 'c'));
  try {
    WriteFileReplacing(target, kNew);
    FAIL() << "the write did not fail";
  } catch (const IOException& failure) {
    EXPECT_EQ(failure.Message(), target + ": the file name is longer than 255 characters");
  }
  EXPECT_TRUE(folder_.Entries().empty());
}

// A name that is not valid UTF-8 is refused, not saved under a name with
// U+FFFD in place of the broken character.
TEST_F(FileReplace, ANameThatIsNotValidTextWritesNothing) {
  EXPECT_THROW(WriteFileReplacing(folder_.File("dessin") + "\xE9t\xE9.png", kNew),
               framework::InvalidArgumentException);
  EXPECT_TRUE(folder_.Entries().empty());
}

TEST_F(FileReplace, RefusesAFolderAndLeavesItAsItWas) {
  std::filesystem::create_directory(Target());
  EXPECT_EQ(FailureOfWrite(), TargetUtf8() + ": this is a folder, not a file");
  EXPECT_TRUE(std::filesystem::is_directory(Target()));
  EXPECT_EQ(folder_.Entries().size(), 1u);
}

TEST_F(FileReplace, AMissingFolderIsAClearFailure) {
  const std::string target = folder_.File("absent\\picture.png");
  try {
    WriteFileReplacing(target, kNew);
    FAIL() << "the write did not fail";
  } catch (const IOException& failure) {
    EXPECT_EQ(failure.Message().rfind(target + ": ", 0), 0u) << failure.Message();
  }
  EXPECT_TRUE(folder_.Entries().empty());
}

TEST_F(FileReplace, RefusesADevice) {
  try {
    WriteFileReplacing("NUL", kNew);
    FAIL() << "the write did not fail";
  } catch (const IOException& failure) {
    EXPECT_EQ(failure.Message(), "NUL: this is not a regular file");
  }
}

}  // namespace
