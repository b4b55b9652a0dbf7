// The .ico file placed next to the executable, from which the program's windows take their
// icon on Linux: the same seven images as the executable's resources.
#include <gtest/gtest.h>

#include "icon_formats.h"
#include "res_reader.h"

namespace resources_test {
namespace {

constexpr std::uint32_t kFirstImageOffset = 6 + 16 * std::size(kIconFormats);

TEST(IcoFile, HoldsTheExecutablesSevenIconImagesInGroupOrder) {
  const Bytes file = ReadWholeFile(PRISMELLE_INSTALLED_ICON_FILE);
  ByteReader directory(file);
  ByteReader group(FindResource(kIconGroupType, 102).data);
  for (int field = 0; field < 3; ++field) EXPECT_EQ(directory.U16(), group.U16()) << "header field " << field;
  std::uint32_t offset = kFirstImageOffset;
  for (const IconFormat& format : kIconFormats) {
    SCOPED_TRACE("icon " + std::to_string(format.id));
    EXPECT_EQ(directory.Take(12), group.Take(12)) << "size, colours, planes, bits and bytes";
    EXPECT_EQ(group.U16(), format.id);
    EXPECT_EQ(directory.U32(), offset);
    const Bytes& image = FindResource(kIconType, format.id).data;
    ASSERT_LE(offset + image.size(), file.size());
    EXPECT_TRUE(std::equal(image.begin(), image.end(), file.begin() + offset));
    offset += static_cast<std::uint32_t>(image.size());
  }
  EXPECT_EQ(offset, file.size());
}

}  // namespace
}  // namespace resources_test
