/*
 * Applies a layout record to an object by walking its entries in order. RecordReader reads each
 * entry's name; ApplyLayoutRecord looks that name up in the object's class table, and RecordReader
 * then reads the value in the width of the property's declared type, which the row's setter
 * receives. Every error goes through Fail, which throws LayoutRecordException naming the target's
 * class and a byte offset.
 */
#include "framework/layout/layout_record_applier.h"

#include <bit>
#include <cctype>
#include <cstring>
#include <string>

#include "framework/object/class_table.h"
#include "framework/object/exceptions.h"

namespace framework {
namespace {

class RecordReader {
 public:
  RecordReader(const Object& target, LayoutRecordBytes record) : target_(target), record_(record) {}

  bool AtEnd() const { return offset_ == record_.size(); }
  std::size_t Offset() const { return offset_; }

  // A name is letters, digits or underscores up to the space; a missing space or an empty name is
  // reported at the name's start.
  std::string Name() {
    const std::size_t start = offset_;
    while (offset_ < record_.size() && record_[offset_] != 0x20) {
      const unsigned char c = record_[offset_];
      if (!std::isalnum(c) && c != '_') Fail("invalid character in a property name", offset_);
      ++offset_;
    }
    if (offset_ == record_.size()) Fail("record ends inside a property name", start);
    if (offset_ == start) Fail("empty property name", start);
    std::string name(reinterpret_cast<const char*>(record_.data() + start), offset_ - start);
    ++offset_;  // the space
    return name;
  }

  // Boolean and FontUnit take 1 byte, Single 4, Int64 and Double 8, and String a 4-byte length
  // followed by that many bytes.
  PropertyValue Value(PropertyType type, const std::string& name) {
    switch (type) {
      case PropertyType::Boolean: return Take(1, name)[0] != 0;
      case PropertyType::FontUnit: return Take(1, name)[0];
      case PropertyType::Int64: return static_cast<std::int64_t>(Little(Take(8, name), 8));
      case PropertyType::Single:
        return std::bit_cast<float>(static_cast<std::uint32_t>(Little(Take(4, name), 4)));
      case PropertyType::Double: return std::bit_cast<double>(Little(Take(8, name), 8));
      case PropertyType::String: {
        const auto length = static_cast<std::size_t>(Little(Take(4, name), 4));
        const std::uint8_t* text = Take(length, name);
        return std::string(reinterpret_cast<const char*>(text), length);
      }
    }
    Fail("unknown property type", offset_);
  }

  [[noreturn]] void Fail(const std::string& why, std::size_t at) const {
    throw LayoutRecordException("Layout record for " + target_.ClassInfo().name + ": " + why +
                                " at offset " + std::to_string(at));
  }

 private:
  const std::uint8_t* Take(std::size_t count, const std::string& name) {
    // Compared against the bytes left rather than offset plus count, so a huge String length
    // cannot wrap around.
    if (count > record_.size() - offset_) Fail("record ends inside the value of " + name, offset_);
    const std::uint8_t* start = record_.data() + offset_;
    offset_ += count;
    return start;
  }

  static std::uint64_t Little(const std::uint8_t* bytes, int width) {
    std::uint64_t value = 0;
    // Builds the value from the last byte down, so bytes 01 02 give 0x0201.
    for (int i = width - 1; i >= 0; --i) value = (value << 8) | bytes[i];
    return value;
  }

  const Object& target_;
  LayoutRecordBytes record_;
  std::size_t offset_ = 0;
};

}  // namespace

void ApplyLayoutRecord(Object& target, LayoutRecordBytes record) {
  RecordReader reader(target, record);
  const ClassTable& table = target.ClassInfo();
  while (!reader.AtEnd()) {
    const std::size_t entryStart = reader.Offset();
    const std::string name = reader.Name();
    const PropertyRow* row = table.FindProperty(name);
    // Fail does not return, so an unknown name stops the record with earlier entries already
    // applied.
    if (!row) reader.Fail("unknown property " + name, entryStart);
    row->set(target, reader.Value(row->type, name));
  }
}

}  // namespace framework
