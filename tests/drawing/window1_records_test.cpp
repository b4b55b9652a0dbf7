// Window1's three layout records: each has the length counted by hand from
// its entries and decodes, against the real target class's declared types,
// back to the stated values.

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "drawing/window1_records.h"
#include "framework/object/class_table.h"
#include "framework/controls/desktop_canvas.h"
#include "framework/controls/desktop_label.h"
#include "framework/controls/desktop_window.h"
#include "framework/layout/layout_record_applier.h"

namespace {

using framework::PropertyValue;

// One decoded assignment: the property name and the value the applier produced for it.
struct Entry {
  std::string name;  // as the target class declares it
  PropertyValue value;
};

// Takes every property of a real class, with its declared type, and logs
// what the applier assigns instead of setting it.
class RecordingTarget : public framework::Object {
 public:
  // Builds a class table holding a row for every property of the real class and its bases, with
  // the same name and declared type. Each row's setter appends (name, value) to log. The applier
  // therefore converts every value exactly as it would for the real control, but nothing is set.
  explicit RecordingTarget(const framework::ClassTable& real) {
    // No base class: every inherited row is copied straight into this table.
    framework::ClassTableBuilder builder("Recording." + real.name, nullptr);
    framework::PropertyTable rows;
    for (const framework::ClassTable* c = &real; c; c = c->base)
      for (const framework::PropertyRow& row : c->properties.Rows()) {
        if (rows.Find(row.name)) continue;  // the derived class's row wins
        const std::string name = row.name;
        // The setter logs the declared row name it captured, not the spelling used in the record.
        rows.Add({name, row.type, [name](framework::Object& self, const PropertyValue& value) {
                    static_cast<RecordingTarget&>(self).log.push_back({name, value});
                  }});
      }
    table_ = builder.Build();
    // The built table's properties are replaced by the collected rows. table_ owns the table, so
    // ClassInfo stays valid for the target's whole life.
    table_->properties = std::move(rows);
  }
  const framework::ClassTable& ClassInfo() const override { return *table_; }

  std::vector<Entry> log;

 private:
  std::unique_ptr<framework::ClassTable> table_;
};

std::string Show(const PropertyValue& value) {
  struct Text {
    // Each alternative gets its own label, such as "unit 0" for a uint8_t against a plain 0 for an
    // int64_t, or single against double. A value with the right number but the wrong type then
    // shows up in the failure message.
    std::string operator()(bool b) const { return b ? "True" : "False"; }
    std::string operator()(std::int64_t i) const { return std::to_string(i); }
    std::string operator()(std::uint8_t u) const { return "unit " + std::to_string(u); }
    std::string operator()(float f) const { return "single " + std::to_string(f); }
    std::string operator()(double d) const { return "double " + std::to_string(d); }
    std::string operator()(const std::string& s) const { return '"' + s + '"'; }
  };
  return std::visit(Text{}, value);
}

// The record's length in bytes is counted by hand: each entry is its name, a
// space and the value (Int64 8 bytes, Boolean 1, Single 4, FontUnit 1, String
// 4 and its bytes).
void ExpectRecord(const framework::ClassTable& targetClass, std::span<const std::uint8_t> record,
                  std::size_t bytes, const std::vector<Entry>& expected) {
  // The length is checked with EXPECT, so the entries are still decoded and compared when the
  // length is off.
  EXPECT_EQ(record.size(), bytes);
  RecordingTarget target(targetClass);
  framework::ApplyLayoutRecord(target, record);
  // ASSERT stops before the loop when the counts differ, so log[i] is never read past its end.
  ASSERT_EQ(target.log.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(target.log[i].name, expected[i].name) << "entry " << i;
    EXPECT_EQ(target.log[i].value, expected[i].value)
        << expected[i].name << ": " << Show(target.log[i].value) << " instead of " << Show(expected[i].value);
  }
}

using I = std::int64_t;
// The Index value every control record is expected to carry. The spelling test below also matches
// its eight value bytes directly.
constexpr I kNoIndex = -2147483648LL;

TEST(Window1Records, WindowRecord) {
  // Width takes 5 name bytes, a space and an 8-byte Int64, which is 14. Title takes 5+1+4+17 = 27.
  // The eighteen entries add up to 320.
  ExpectRecord(framework::DesktopWindow::Lookup(), window1_records::kWindow, 320,
               {{"Width", I{600}},
                {"Height", I{600}},
                {"MinimumWidth", I{64}},
                {"MinimumHeight", I{64}},
                {"MaximumWidth", I{32000}},
                {"MaximumHeight", I{32000}},
                {"Type", I{0}},
                {"Title", std::string("Tessaly Prismelle")},
                {"HasCloseButton", true},
                {"HasMaximizeButton", true},
                {"HasMinimizeButton", true},
                {"HasFullScreenButton", false},
                {"HasTitleBar", true},
                {"Resizeable", true},
                {"FullScreen", false},
                {"DefaultLocation", I{2}},
                {"Visible", true},
                {"HasBackgroundColor", false}});
}

// The entries both control records start with, at the upper left corner,
// locked left and top and, when stretching, right and bottom too; then the
// control's own entries.
std::vector<Entry> ControlEntries(const char* name, I width, I height, bool stretching, std::vector<Entry> own) {
  // With the 15-character name CanvasPrismelle, these sixteen entries take 224 bytes. Name is
  // 4+1+4+15 = 24, and Tooltip, an empty String, is 7+1+4 = 12.
  std::vector<Entry> entries = {{"Name", std::string(name)},
                                {"Index", kNoIndex},
                                {"Left", I{0}},
                                {"Top", I{0}},
                                {"Width", width},
                                {"Height", height},
                                {"LockLeft", true},
                                {"LockTop", true},
                                {"LockRight", stretching},
                                {"LockBottom", stretching},
                                {"TabIndex", I{0}},
                                {"TabPanelIndex", I{0}},
                                {"TabStop", true},
                                {"AllowAutoDeactivate", true},
                                {"Enabled", true},
                                {"Tooltip", std::string()}};
  entries.insert(entries.end(), own.begin(), own.end());
  return entries;
}

TEST(Window1Records, CanvasRecord) {
  // 224 bytes of common entries plus 61 for the five Boolean entries (16+9+12+11+13) give 285.
  ExpectRecord(framework::DesktopCanvas::Lookup(), window1_records::kCanvasPrismelle, 285,
               ControlEntries("CanvasPrismelle", 600, 600, true,
                              {{"AllowFocusRing", true},
                               {"Visible", true},
                               {"AllowFocus", false},
                               {"AllowTabs", false},
                               {"Transparent", false}}));
}

const std::string kInstructions =
    "Move mouse to draw.\r\nClick to clear.\r\nPress '+' or '-' to change symmetry.";

// The log carries the declared row name. This passes only if the applier matches the record's
// "Multiline" to the label class's MultiLine row.
TEST(Window1Records, LabelRecordReachesMultiLineThroughMultiline) {
  // 74 characters, counting each \r\n as two. The Text entry then takes 4+1+4+74 = 83 bytes.
  ASSERT_EQ(kInstructions.size(), 74u);
  // LabelInstructions is two characters longer than CanvasPrismelle, so the common part is 226
  // bytes. The thirteen own entries add 250, for a total of 476. Among them, Text is 83 and
  // InitialParent is 4+1+4+15 = 33.
  ExpectRecord(framework::DesktopLabel::Lookup(), window1_records::kLabelInstructions, 476,
               ControlEntries("LabelInstructions", 121, 78, false,
                              {{"MultiLine", true},  // written "Multiline" in the record
                               {"Selectable", false},
                               {"TextAlignment", I{0}},
                               {"Transparent", true},
                               {"Text", kInstructions},
                               {"Visible", true},
                               {"Bold", false},
                               {"Italic", false},
                               {"FontName", std::string("System")},
                               {"Underline", false},
                               {"FontSize", 0.0f},
                               {"FontUnit", std::uint8_t{0}},
                               {"InitialParent", std::string("CanvasPrismelle")}}));
}

TEST(Window1Records, LabelRecordSpellsMultilineAsDesigned) {
  const std::string bytes(window1_records::kLabelInstructions.begin(), window1_records::kLabelInstructions.end());
  // Each search includes the space that ends a name, so "Multiline" must appear as a whole entry
  // name and "MultiLine" must not appear anywhere.
  EXPECT_NE(bytes.find("Multiline "), std::string::npos);
  EXPECT_EQ(bytes.find("MultiLine "), std::string::npos);
  // The Index entry's 8-byte value must follow its name and space exactly as written here.
  const std::string index = std::string("Index ") + std::string("\x00\x00\x00\x80\xFF\xFF\xFF\xFF", 8);
  EXPECT_NE(bytes.find(index), std::string::npos);
  // FontSize's Single and the empty Tooltip's String length must each be four zero bytes right
  // after the name and space.
  EXPECT_NE(bytes.find(std::string("FontSize ") + std::string(4, '\0')), std::string::npos);
  EXPECT_NE(bytes.find(std::string("Tooltip ") + std::string(4, '\0')), std::string::npos);
}

}  // namespace
