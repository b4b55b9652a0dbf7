// The applier parses a record against the target's property table: names
// without regard to case, values by declared width, and a clear error for
// what it cannot read, without reading past the record's end.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/object/class_table.h"
#include "framework/object/exceptions.h"
#include "framework/layout/layout_record.h"
#include "framework/layout/layout_record_applier.h"

namespace {

using framework::LayoutRecordException;
using Bytes = std::vector<std::uint8_t>;

// A target with one property of every declared type.
class Target : public framework::Object {
 public:
  // Built once, on the first call, through a function-local static; the Properties list fixes the
  // width each value is read with.
  static const framework::ClassTable& Table() {
    static const auto table = framework::ClassTableBuilder("LayoutRecordTarget", nullptr)
                                  .Properties({
                                      framework::BooleanProperty("MultiLine", &Target::SetMultiLine),
                                      framework::Int64Property("Index", &Target::SetIndex),
                                      framework::FontUnitProperty("FontUnit", &Target::SetFontUnit),
                                      framework::SingleProperty("FontSize", &Target::SetFontSize),
                                      framework::DoubleProperty("LineSpacing", &Target::SetLineSpacing),
                                      framework::StringProperty("Text", &Target::SetText),
                                  })
                                  .Build();
    return *table;
  }
  const framework::ClassTable& ClassInfo() const override { return Table(); }

  // Each setter also counts assignments, so the tests can see how many entries were applied before
  // a failure.
  void SetMultiLine(bool value) { multiLine = value, ++assignments; }
  void SetIndex(std::int64_t value) { index = value, ++assignments; }
  void SetFontUnit(std::uint8_t value) { fontUnit = value, ++assignments; }
  void SetFontSize(float value) { fontSize = value, ++assignments; }
  void SetLineSpacing(double value) { lineSpacing = value, ++assignments; }
  void SetText(const std::string& value) { text = value, ++assignments; }

  bool multiLine = false;
  std::int64_t index = 0;
  std::uint8_t fontUnit = 0;
  // Defaults that no test record writes, so decoding 0 or an empty string shows as a change.
  float fontSize = -1;
  double lineSpacing = -1;
  std::string text = "unset";
  int assignments = 0;
};

// The length is passed separately, so it can be shorter than the vector. Bytes past it still exist
// in memory, and a reader that overran would find real data there.
void Apply(Target& target, const Bytes& record, std::size_t length) {
  framework::ApplyLayoutRecord(target, framework::LayoutRecordBytes(record.data(), length));
}

template <class Record>
Bytes BytesOf(const Record& record) {
  return Bytes(record.begin(), record.end());
}

// Every type once, 82 bytes; where each entry starts, and the end.
const Bytes kEveryType = BytesOf(framework::MakeLayoutRecord([](auto& r) {
  r.Boolean("MultiLine", true);
  r.Int64("Index", -2147483648LL);
  r.FontUnit("FontUnit", 7);
  r.Single("FontSize", 10.5f);
  r.Double("LineSpacing", 1.25);
  r.String("Text", "Hello");
}));
// Each entry is its name, a space and then the value. "MultiLine " and 1 byte make 11. "Index "
// and 8 make 14, reaching 25. "FontUnit " and 1 reach 35, "FontSize " and 4 reach 48, and
// "LineSpacing " and 8 reach 68. "Text ", a 4-byte length and 5 characters end at 82.
const std::vector<std::size_t> kEntryStarts = {0, 11, 25, 35, 48, 68, kEveryType.size()};

TEST(LayoutRecordApplier, DecodesEveryDeclaredType) {
  Target target;
  Apply(target, kEveryType, kEveryType.size());
  EXPECT_TRUE(target.multiLine);
  EXPECT_EQ(target.index, -2147483648LL);
  EXPECT_EQ(target.fontUnit, 7);
  EXPECT_EQ(target.fontSize, 10.5f);
  EXPECT_EQ(target.lineSpacing, 1.25);
  EXPECT_EQ(target.text, "Hello");
  // Six assignments, one per entry, and no more.
  EXPECT_EQ(target.assignments, 6);
}

TEST(LayoutRecordApplier, EmptyRecordChangesNothing) {
  Target target;
  // An empty vector's data() may be null; with length 0 the applier must not touch it and assigns
  // nothing.
  Apply(target, {}, 0);
  EXPECT_EQ(target.assignments, 0);
}

// The sentinel defaults make these zero-length and zero values visible as real assignments.
TEST(LayoutRecordApplier, EmptyStringAndZeroSingleDecode) {
  const Bytes record = BytesOf(framework::MakeLayoutRecord([](auto& r) {
    r.String("Text", "");
    r.Single("FontSize", 0.0f);
  }));
  Target target;
  Apply(target, record, record.size());
  EXPECT_EQ(target.text, "");
  EXPECT_EQ(target.fontSize, 0.0f);
}

class NameCase : public ::testing::TestWithParam<const char*> {};

TEST_P(NameCase, FindsThePropertyWhateverTheLetterCase) {
  const std::string name = GetParam();
  // A hand-built boolean entry: the name as typed, the space separator 0x20, then the byte 1.
  Bytes record(name.begin(), name.end());
  record.push_back(0x20);
  record.push_back(1);
  Target target;
  Apply(target, record, record.size());
  EXPECT_TRUE(target.multiLine) << name;
}

INSTANTIATE_TEST_SUITE_P(Spellings, NameCase, ::testing::Values("MultiLine", "Multiline", "multiline", "MULTILINE"));

// Every prefix that stops inside an entry is refused; the bytes after the
// prefix are the rest of a valid record, so a reader that looked past the
// end would find a complete value there and not fail.
TEST(LayoutRecordApplier, TruncatedRecordNeverReadsPastItsEnd) {
  // Lengths 1 to 81 are tried. At 11, 25, 35, 48 and 68 the prefix holds whole entries and must
  // apply. Any other length, such as 12, stops inside an entry and must throw.
  for (std::size_t length = 1; length < kEveryType.size(); ++length) {
    const bool atEntryBoundary =
        std::find(kEntryStarts.begin(), kEntryStarts.end(), length) != kEntryStarts.end();
    Target target;
    if (atEntryBoundary) {
      EXPECT_NO_THROW(Apply(target, kEveryType, length)) << "length " << length;
    } else {
      EXPECT_THROW(Apply(target, kEveryType, length), LayoutRecordException) << "length " << length;
    }
  }
}

// assignedBeforeFailure is the number of entries applied before the error; entries ahead of a bad
// one stay applied.
struct BadRecord {
  const char* what;
  Bytes record;
  const char* messagePart;  // what the message must name
  int assignedBeforeFailure;
};

class BadRecords : public ::testing::TestWithParam<BadRecord> {};

// Besides the offset, the message must name the target's class.
TEST_P(BadRecords, RaiseLayoutRecordExceptionNamingTheOffset) {
  Target target;
  try {
    Apply(target, GetParam().record, GetParam().record.size());
    // Reached only when no exception was thrown.
    FAIL() << "no exception";
  } catch (const LayoutRecordException& e) {
    const std::string message = e.Message();
    EXPECT_NE(message.find(GetParam().messagePart), std::string::npos) << message;
    EXPECT_NE(message.find("LayoutRecordTarget"), std::string::npos) << message;
  }
  // Checked outside the try, so a missing exception still has its assignments compared.
  EXPECT_EQ(target.assignments, GetParam().assignedBeforeFailure);
}

Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }

// Offset 11 is where the second entry starts. A name with no space is reported at 0. Index's
// 8-byte value starts at 6, but only 3 bytes follow. The string's length field claims far more
// than the 2 bytes left, reported at 9, just after the length. The '-' in "Multi-Line" is at
// offset 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadRecords,
    ::testing::Values(
        BadRecord{"unknown property after a good entry", Concat({Text("MultiLine "), {1}, Text("Colour "), {1}}),
                  "unknown property Colour at offset 11", 1},
        BadRecord{"name that never ends", Text("MultiLine"), "offset 0", 0},
        BadRecord{"value cut short", Concat({Text("Index "), {1, 2, 3}}), "inside the value of Index at offset 6", 0},
        BadRecord{"string longer than the record", Concat({Text("Text "), {0xFF, 0xFF, 0xFF, 0xFF}, Text("ab")}),
                  "inside the value of Text at offset 9", 0},
        BadRecord{"empty name", Concat({Text(" "), {1}}), "empty property name at offset 0", 0},
        BadRecord{"invalid character in a name", Concat({Text("Multi-Line "), {1}}), "offset 5", 0}),
    [](const auto& info) {
      // As above, only letters and digits of the description go into the parameter name.
      std::string name;
      for (const char* c = info.param.what; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
      return name;
    });

}  // namespace
