// The resource file holds exactly the executable's resources, each numbered, in US English.
#include <gtest/gtest.h>

#include "res_reader.h"

namespace resources_test {
namespace {

// 0x0409.
constexpr std::uint16_t kUsEnglish = 1033;
constexpr std::uint16_t kIconFlags = 0x1010;       // moveable, discardable
constexpr std::uint16_t kIconGroupFlags = 0x1030;  // moveable, pure, discardable
constexpr std::uint16_t kDataFlags = 0x0030;       // moveable, pure

struct ExpectedResource {
  std::uint16_t type;
  std::uint16_t name;
  std::uint16_t memoryFlags;
};

// Listed in .res order; entry 0 of the file is the empty opening entry, so element i is compared
// with entries[i + 1].
const ExpectedResource kExpectedResources[] = {
    {kIconType, 1, kIconFlags},       {kIconType, 2, kIconFlags},
    {kIconType, 3, kIconFlags},       {kIconType, 4, kIconFlags},
    {kIconType, 5, kIconFlags},       {kIconType, 6, kIconFlags},
    {kIconType, 7, kIconFlags},       {kIconGroupType, 102, kIconGroupFlags},
    {kVersionType, 1, kDataFlags},    {kManifestType, 1, kDataFlags},
};

TEST(ResourceList, OpensWithTheEmptyEntryOfEveryResFile) {
  // at throws rather than reading past an empty vector.
  const ResEntry& opening = CompiledResources().at(0);
  EXPECT_EQ(opening.type, 0);
  EXPECT_EQ(opening.name, 0);
  EXPECT_EQ(opening.dataVersion, 0u);
  EXPECT_EQ(opening.memoryFlags, 0);
  EXPECT_EQ(opening.language, 0);
  EXPECT_EQ(opening.version, 0u);
  EXPECT_EQ(opening.characteristics, 0u);
  EXPECT_TRUE(opening.data.empty());
}

TEST(ResourceList, HoldsTheNumberedUsEnglishResourcesAndNothingElse) {
  const auto& entries = CompiledResources();
  // The + 1 counts the opening empty entry.
  ASSERT_EQ(entries.size(), std::size(kExpectedResources) + 1);
  for (std::size_t i = 0; i < std::size(kExpectedResources); ++i) {
    const ExpectedResource& expected = kExpectedResources[i];
    const ResEntry& entry = entries[i + 1];
    // The number is the entry's position in the .res file, which starts at 1 because entry 0 is
    // the empty one.
    SCOPED_TRACE("entry " + std::to_string(i + 1));
    EXPECT_EQ(entry.type, expected.type);
    EXPECT_EQ(entry.name, expected.name);
    EXPECT_EQ(entry.language, kUsEnglish);
    EXPECT_EQ(entry.memoryFlags, expected.memoryFlags);
    EXPECT_EQ(entry.dataVersion, 0u);
    EXPECT_EQ(entry.version, 0u);
    EXPECT_EQ(entry.characteristics, 0u);
  }
}

TEST(ResourceList, ReaderRejectsGarbageInThePadding) {
  Bytes bytes = ReadWholeFile(PRISMELLE_RES_FILE);
  // The manifest comes last and its 1571 bytes are followed by one byte of padding.
  ASSERT_EQ(bytes.back(), 0);
  // Any non-zero padding byte should be rejected by the reader; without this change the file reads
  // cleanly.
  bytes.back() = ' ';
  EXPECT_THROW(ReadResFile(bytes), std::runtime_error);
}

}  // namespace
}  // namespace resources_test
