/*
 * Checks OverwriteFileInPlace from outside. It must write new bytes into an existing file without
 * replacing it, refuse to create a file, refuse folders and devices, and raise an IOException
 * whose message starts with the path. Every case targets a file whose name has non-ASCII letters,
 * inside a temporary folder. The function gets that path as UTF-8, while the test reads and writes
 * the file through wide paths. FailureOfWrite turns the expected exception into a message the
 * tests can compare.
 */
#include "framework/win32/overwrite_in_place.h"

#include <gtest/gtest.h>
#include "framework/win32/win32_api.h"

#include "framework/object/exceptions.h"
#include "tests/support/temporary_folder.h"
#include "tests/win32/file_bytes.h"

namespace {

using framework::IOException;
using framework::win32::OverwriteFileInPlace;
using win32_tests::ReadBytes;
using test_support::TemporaryFolder;
using win32_tests::WriteBytes;

// Holds a zero byte and 0xFF, so a write that stops at a NUL or treats the bytes as text shows up
// as a mismatch.
const std::vector<unsigned char> kNewContent{'n', 'e', 'w', 0, 0xFF, '!'};

// The file's identity on its volume: the same file, not a new one.
ULONGLONG FileIndex(const std::filesystem::path& file) {
  // Opens with no access rights, only to query attributes, and shares read and write so it works
  // beside other handles on the file.
  HANDLE handle = CreateFileW(file.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  BY_HANDLE_FILE_INFORMATION information{};
  EXPECT_TRUE(GetFileInformationByHandle(handle, &information));
  CloseHandle(handle);
  // Joins the two halves into one 64-bit index. An unchanged value across the write means the same
  // file record, which writing a new file and renaming it over the old one would not keep.
  return (ULONGLONG{information.nFileIndexHigh} << 32) | information.nFileIndexLow;
}

class OverwriteInPlace : public ::testing::Test {
 protected:
  // The same name in two forms: a wide path for the test's own Win32 and filesystem calls, and the
  // folder's UTF-8 string for the function under test.
  std::filesystem::path Target() const { return folder_.Path() / L"dessin \u00E9t\u00E9.png"; }
  std::string TargetUtf8() const { return folder_.File("dessin \u00E9t\u00E9.png"); }
  // The message of the IOException the write raises; fails the test when none.
  static std::string FailureOfWrite(const std::string& target) {
    try {
      OverwriteFileInPlace(target, kNewContent);
    } catch (const IOException& failure) {
      return failure.Message();
    }
    // Reached only when no IOException escaped; the empty message then also fails the callers'
    // prefix checks.
    ADD_FAILURE() << "the write did not fail";
    return "";
  }

  TemporaryFolder folder_{test_support::kNameBeyondAscii};
};

// Longer and shorter than the new bytes: the file ends where they end.
TEST_F(OverwriteInPlace, WritesOverTheSameFileAndCutsItToLength) {
  // 0 bytes must grow to 6, 3 bytes is shorter than the 6 new bytes, and 200000 must be cut down
  // to 6, so the length step is tested both ways.
  for (const std::size_t oldLength : {std::size_t{0}, std::size_t{3}, std::size_t{200000}}) {
    WriteBytes(Target(), std::vector<unsigned char>(oldLength, 'x'));
    const ULONGLONG index = FileIndex(Target());
    OverwriteFileInPlace(TargetUtf8(), kNewContent);
    EXPECT_EQ(ReadBytes(Target()), kNewContent) << "over " << oldLength << " bytes";
    EXPECT_EQ(FileIndex(Target()), index) << "the file was replaced, not written over";
    // Only the target remains in the folder: no temporary or backup file is left beside it.
    EXPECT_EQ(folder_.Entries().size(), 1u);
  }
}

TEST_F(OverwriteInPlace, NeverMakesAFile) {
  // rfind at position 0 checks that the message starts with the path and a colon; the reason after
  // it is left free.
  EXPECT_EQ(FailureOfWrite(TargetUtf8()).rfind(TargetUtf8() + ": ", 0), 0u);
  EXPECT_TRUE(folder_.Entries().empty());
}

TEST_F(OverwriteInPlace, RefusesAFolderAndADevice) {
  std::filesystem::create_directory(Target());
  EXPECT_EQ(FailureOfWrite(TargetUtf8()), TargetUtf8() + ": this is not a regular file");
  EXPECT_TRUE(std::filesystem::is_directory(Target()));
  // NUL is the null device, which can be opened but is not a regular file.
  EXPECT_EQ(FailureOfWrite("NUL"), "NUL: this is not a regular file");
}

// Another program holds the file open and lets nobody write it.
TEST_F(OverwriteInPlace, AFileOthersHoldIsAClearFailureAndKeepsItsContent) {
  const std::vector<unsigned char> old{'o', 'l', 'd'};
  WriteBytes(Target(), old);
  // Sharing only read makes any open for writing fail with a sharing violation while this handle
  // lives.
  HANDLE holder = CreateFileW(Target().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(holder, INVALID_HANDLE_VALUE);
  const std::string message = FailureOfWrite(TargetUtf8());
  // The holder is released before the content is read back and before the folder is removed.
  CloseHandle(holder);
  EXPECT_EQ(message.rfind(TargetUtf8() + ": ", 0), 0u) << message;
  // A message longer than the path plus ": " means a reason follows the prefix.
  EXPECT_GT(message.size(), TargetUtf8().size() + 2) << "the reason is missing";
  EXPECT_EQ(ReadBytes(Target()), old);
}

}  // namespace
