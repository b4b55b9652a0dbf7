// The compile-time builder writes each value in the width and byte order its
// declared type gives.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/layout/layout_record.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Copies whatever range the record's begin() and end() span into a plain byte vector, so the
// builder's result can be compared with EXPECT_EQ against a hand-written expectation whatever type
// MakeLayoutRecord returns.
template <class Record>
Bytes RecordBytes(const Record& record) {
  return Bytes(record.begin(), record.end());
}

// The name, the space, then the value bytes.
Bytes Entry(const std::string& name, Bytes value) {
  // Gives the name's bytes, a space (0x20), then the value's bytes, with no terminator:
  // Entry("Bold", {0}) is 'B','o','l','d',0x20,0, six bytes in all.
  Bytes bytes(name.begin(), name.end());
  bytes.push_back(0x20);
  bytes.insert(bytes.end(), value.begin(), value.end());
  return bytes;
}

// One encoding case: `what` names it and also becomes the test's name, `built` is the builder's
// output and `expected` the bytes it must equal.
struct EncodingCase {
  const char* what;
  Bytes built;
  Bytes expected;
};

class LayoutRecordEncoding : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(LayoutRecordEncoding, WritesTheValueInItsDeclaredWidth) {
  // Whole vectors are compared, so a value written in the wrong width fails on its length as well
  // as on its bytes.
  EXPECT_EQ(GetParam().built, GetParam().expected);
}

using framework::MakeLayoutRecord;

// Numbers are expected least significant byte first: 600 is 0x258, giving 0x58, 0x02 and six
// zeros. The lowest 32-bit value written as Int64 is sign-extended, so 0x80 is followed by four
// 0xFF bytes. A String is a four-byte byte count, then its bytes: "\xC3\xA9" counts 2, not 1.
// Single 12.0 is 0x41400000 and Double 1.0 is 0x3FF0000000000000 in IEEE 754, both reversed here.
INSTANTIATE_TEST_SUITE_P(
    Values, LayoutRecordEncoding,
    ::testing::Values(
        EncodingCase{"lowest 32-bit index as Int64",
                     RecordBytes(MakeLayoutRecord([](auto& r) { r.Int64("Index", -2147483648LL); })),
                     Entry("Index", {0x00, 0x00, 0x00, 0x80, 0xFF, 0xFF, 0xFF, 0xFF})},
        EncodingCase{"Int64 600", RecordBytes(MakeLayoutRecord([](auto& r) { r.Int64("Width", 600); })),
                     Entry("Width", {0x58, 0x02, 0, 0, 0, 0, 0, 0})},
        EncodingCase{"Int64 -1", RecordBytes(MakeLayoutRecord([](auto& r) { r.Int64("Left", -1); })),
                     Entry("Left", Bytes(8, 0xFF))},
        EncodingCase{"empty String", RecordBytes(MakeLayoutRecord([](auto& r) { r.String("Tooltip", ""); })),
                     Entry("Tooltip", {0, 0, 0, 0})},
        EncodingCase{"String with its byte count",
                     RecordBytes(MakeLayoutRecord([](auto& r) { r.String("Title", "ab\r\n"); })),
                     Entry("Title", {4, 0, 0, 0, 'a', 'b', 13, 10})},
        EncodingCase{"UTF-8 String counts bytes",
                     RecordBytes(MakeLayoutRecord([](auto& r) { r.String("Text", "\xC3\xA9"); })),
                     Entry("Text", {2, 0, 0, 0, 0xC3, 0xA9})},
        EncodingCase{"Single 0.0", RecordBytes(MakeLayoutRecord([](auto& r) { r.Single("FontSize", 0.0f); })),
                     Entry("FontSize", {0, 0, 0, 0})},
        EncodingCase{"Single 12.0", RecordBytes(MakeLayoutRecord([](auto& r) { r.Single("FontSize", 12.0f); })),
                     Entry("FontSize", {0x00, 0x00, 0x40, 0x41})},
        EncodingCase{"Double 1.0", RecordBytes(MakeLayoutRecord([](auto& r) { r.Double("LineSpacing", 1.0); })),
                     Entry("LineSpacing", {0, 0, 0, 0, 0, 0, 0xF0, 0x3F})},
        EncodingCase{"Boolean True", RecordBytes(MakeLayoutRecord([](auto& r) { r.Boolean("Visible", true); })),
                     Entry("Visible", {1})},
        EncodingCase{"Boolean False", RecordBytes(MakeLayoutRecord([](auto& r) { r.Boolean("Bold", false); })),
                     Entry("Bold", {0})},
        EncodingCase{"FontUnit one byte", RecordBytes(MakeLayoutRecord([](auto& r) { r.FontUnit("FontUnit", 3); })),
                     Entry("FontUnit", {3})}),
    [](const auto& info) {
      // Keeps only letters and digits, because gtest test names take no spaces or signs: "Int64
      // -1" becomes "Int641" and "Single 12.0" becomes "Single120", and each name stays distinct.
      std::string name;
      for (const char* c = info.param.what; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
      return name;
    });

TEST(LayoutRecordBuilder, JoinsEntriesWithoutSeparatorOrTerminator) {
  // constexpr makes the build happen at compile time, so the builder must work in a constant
  // expression.
  constexpr auto record = MakeLayoutRecord([](auto& r) {
    r.Boolean("A", true);
    r.String("B", "");
  });
  // The expected record is the two entries back to back, nine bytes: 'A', space, 1, then 'B',
  // space and four zero bytes for the empty string's count.
  Bytes expected = Entry("A", {1});
  const Bytes second = Entry("B", {0, 0, 0, 0});
  expected.insert(expected.end(), second.begin(), second.end());
  EXPECT_EQ(RecordBytes(record), expected);
}

}  // namespace
