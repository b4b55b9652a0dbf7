// The version block: its fixed part, its string table in key order and its translation.
#include <gtest/gtest.h>

#include <QString>

#include "res_reader.h"
#include "version_node.h"

namespace resources_test {
namespace {

// The type field of a node with a binary value; see kTextType for text.
constexpr std::uint16_t kBinaryType = 0;

const VersionNode& Root() {
  // A function-local static is parsed once, on first use; if parsing throws, the next call tries
  // again.
  static const VersionNode root = ReadVersionBlock(FindResource(kVersionType, 1).data);
  return root;
}

// UTF-8 literals are converted through QString so they can be compared with keys read as UTF-16.
std::u16string Utf16(const char* utf8) { return QString::fromUtf8(utf8).toStdU16String(); }

// A branch node only groups its children: it has text type, no value and a length of 0.
void ExpectBranch(const VersionNode& node, const char* key, std::size_t childCount) {
  SCOPED_TRACE(key);
  EXPECT_EQ(node.key, Utf16(key));
  EXPECT_EQ(node.type, kTextType);
  EXPECT_EQ(node.valueLength, 0);
  EXPECT_TRUE(node.value.empty());
  EXPECT_EQ(node.children.size(), childCount);
}

TEST(VersionBlock, RootHoldsTheFixedPartThenTheStringAndVariableParts) {
  EXPECT_EQ(Root().key, u"VS_VERSION_INFO");
  EXPECT_EQ(Root().type, kBinaryType);
  // 52 bytes = the 13 32-bit fields listed in kFixedPart.
  EXPECT_EQ(Root().valueLength, 52);
  ASSERT_EQ(Root().children.size(), 2u);
  ExpectBranch(Root().children[0], "StringFileInfo", 1);
  ExpectBranch(Root().children[1], "VarFileInfo", 1);
}

struct FixedField {
  const char* name;
  std::uint32_t value;
};

// The fields in stored order. Each version field splits into a high and a low 16-bit half, so
// 0x00010000 gives 1 and 0, and the two file fields together give 1.0.1.0.
const FixedField kFixedPart[] = {
    {"signature", 0xFEEF04BD},
    {"structure version 1.0", 0x00010000},
    {"file version 1.0", 0x00010000},
    {"file version .1.0", 0x00010000},
    {"product version 1.0", 0x00010000},
    {"product version .1.0", 0x00010000},
    {"file flags mask", 0},
    {"file flags", 0},
    {"operating system: 32-bit Windows", 4},
    {"file type: application", 1},
    {"file subtype", 0},
    {"file date, high part", 0},
    {"file date, low part", 0},
};

TEST(VersionBlock, FixedPartGivesVersion1_0_1_0OfAnApplication) {
  ByteReader in(Root().value);
  for (const FixedField& field : kFixedPart) EXPECT_EQ(in.U32(), field.value) << field.name;
  // The value holds exactly the 13 fields and nothing after them.
  EXPECT_TRUE(in.AtEnd());
}

struct StringEntry {
  const char* key;
  const char* value;
};

// The order matters: entries are compared by position with the table's children.
const StringEntry kStringTable[] = {
    {"CompanyName", "Tessaly Software"},
    {"LegalCopyright", PRISMELLE_LEGAL_COPYRIGHT},
    {"FileVersion", "1.0.1.0"},
    {"FileDescription", ""},
    {"ProductVersion", "1.0.1.0"},
    {"ProductName", "Tessaly Prismelle"},
    {"OriginalFilename", "Tessaly Prismelle.exe"},
    {"InternalName", "Tessaly Prismelle"},
    {"LongVersion", "Tessaly Software"},
    {"PackageInfo", ""},
    {"Release", "Final"},
};

// A stored text counts its characters and the terminating null; an empty one is stored
// with length 0 and no terminator at all.
Bytes StoredText(const std::u16string& text) {
  // Example: "ab" becomes 61 00 62 00 00 00, and its valueLength is 3.
  if (text.empty()) return {};
  Bytes bytes;
  for (char16_t c : text + u'\0') {
    // The low byte comes first (little-endian UTF-16).
    bytes.push_back(static_cast<std::uint8_t>(c));
    bytes.push_back(static_cast<std::uint8_t>(c >> 8));
  }
  return bytes;
}

TEST(VersionBlock, UsEnglishUnicodeStringTableHoldsTheKeysInOrder) {
  const VersionNode& table = Root().children.at(0).children.at(0);
  // The key's hex digits are the pair of values that the Translation node stores as binary.
  ExpectBranch(table, "040904b0", std::size(kStringTable));
  ASSERT_EQ(table.children.size(), std::size(kStringTable));
  for (std::size_t i = 0; i < std::size(kStringTable); ++i) {
    const VersionNode& entry = table.children[i];
    const std::u16string value = Utf16(kStringTable[i].value);
    SCOPED_TRACE(kStringTable[i].key);
    EXPECT_EQ(entry.key, Utf16(kStringTable[i].key));
    EXPECT_EQ(entry.type, kTextType);
    // For a text value, valueLength counts 16-bit characters including the terminator; ReadNode
    // doubles it to get the byte count.
    EXPECT_EQ(entry.valueLength, value.empty() ? 0 : value.size() + 1);
    EXPECT_EQ(entry.value, StoredText(value));
    EXPECT_TRUE(entry.children.empty());
  }
}

TEST(VersionBlock, TranslationIsUsEnglishInUnicode) {
  const VersionNode& translation = Root().children.at(1).children.at(0);
  EXPECT_EQ(translation.key, u"Translation");
  EXPECT_EQ(translation.type, kBinaryType);
  EXPECT_EQ(translation.valueLength, 4);
  // Two little-endian 16-bit values, 0x0409 (1033) and 0x04B0, the same digits as the table key
  // "040904b0".
  EXPECT_EQ(translation.value, (Bytes{0x09, 0x04, 0xB0, 0x04}));
  EXPECT_TRUE(translation.children.empty());
}

}  // namespace
}  // namespace resources_test
