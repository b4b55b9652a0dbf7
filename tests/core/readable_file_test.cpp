// The backend's files as the core reads them: from the start, with skips,
// and never a folder or a missing file.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "framework/backend/toolkit.h"
#include "tests/support/files.h"

namespace {

// Bytes 0 to 99 make each byte's value equal to its offset. Reading 10 bytes and then skipping 80
// leaves the position at 90. The next read into 20 bytes returns only the last 10, and at the end
// a read gives 0 and even a skip of 1 fails.
TEST(ReadableFile, ReadsAndSkipsUpToItsEnd) {
  const test_support::TemporaryFolder folder;
  std::string bytes;
  for (int i = 0; i < 100; ++i) bytes += static_cast<char>(i);
  test_support::WriteBytes(folder.File("file.bin"), bytes);

  auto file = framework::backend::FileServices().OpenToRead(folder.File("file.bin"));
  ASSERT_TRUE(file);
  std::array<std::uint8_t, 20> piece{};
  ASSERT_EQ(file->Read(std::span(piece).first(10)), 10u);
  EXPECT_EQ(piece[9], 9);
  EXPECT_TRUE(file->Skip(80));
  ASSERT_EQ(file->Read(piece), 10u);
  EXPECT_EQ(piece[0], 90);
  EXPECT_EQ(file->Read(piece), 0u);
  EXPECT_FALSE(file->Skip(1));

  // A second handle starts again at offset 0, so a skip of 101 asks for one byte more than the
  // 100-byte file holds and is refused.
  auto again = framework::backend::FileServices().OpenToRead(folder.File("file.bin"));
  ASSERT_TRUE(again);
  EXPECT_FALSE(again->Skip(101));
}

TEST(ReadableFile, AFolderOrAMissingFileIsNotOpened) {
  const test_support::TemporaryFolder folder;
  std::filesystem::create_directory(folder.Path() / "folder.png");
  EXPECT_FALSE(framework::backend::FileServices().OpenToRead(folder.File("folder.png")));
  EXPECT_FALSE(framework::backend::FileServices().OpenToRead(folder.File("missing.png")));
}

}  // namespace
