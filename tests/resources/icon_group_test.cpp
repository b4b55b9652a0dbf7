// Icon group 102 makes the seven images one application icon.
#include <gtest/gtest.h>

#include "icon_formats.h"
#include "res_reader.h"

namespace resources_test {
namespace {

// The icon group that the resource file stores under this id.
constexpr std::uint16_t kIconGroupId = 102;
// A directory type of 1 marks icons, not cursors.
constexpr std::uint16_t kIconDirectoryType = 1;

TEST(IconGroup, ListsTheSevenImagesInOrder) {
  // A 6-byte header (reserved, type, count) followed by one 14-byte entry for each image.
  ByteReader in(FindResource(kIconGroupType, kIconGroupId).data);
  EXPECT_EQ(in.U16(), 0) << "reserved";
  EXPECT_EQ(in.U16(), kIconDirectoryType);
  ASSERT_EQ(in.U16(), std::size(kIconFormats));
  for (const IconFormat& format : kIconFormats) {
    SCOPED_TRACE("icon " + std::to_string(format.id));
    // Width and height are one byte each, so 256 is stored as 0.
    const int storedSize = format.size == 256 ? 0 : format.size;
    EXPECT_EQ(in.U8(), storedSize) << "width";
    EXPECT_EQ(in.U8(), storedSize) << "height";
    EXPECT_EQ(in.U8(), 0) << "colour count";
    EXPECT_EQ(in.U8(), 0) << "reserved";
    EXPECT_EQ(in.U16(), 1) << "planes";
    EXPECT_EQ(in.U16(), format.bitsPerPixel);
    // The byte count in each entry; the next test checks it against the size of the stored image.
    EXPECT_EQ(in.U32(), format.bytes);
    EXPECT_EQ(in.U16(), format.id);
  }
  // Nothing may follow the last entry.
  EXPECT_TRUE(in.AtEnd());
}

TEST(IconGroup, EachImageHasTheSizeItsEntryStates) {
  for (const IconFormat& format : kIconFormats) {
    EXPECT_EQ(FindResource(kIconType, format.id).data.size(), format.bytes) << "icon " << format.id;
  }
}

}  // namespace
}  // namespace resources_test
