/*
 * Builds the case-insensitive property tables. Add stores a lower-case copy of each name at the
 * same index as its row, so Find folds the asked-for name once and scans those copies in order.
 */
#include "framework/object/property_table.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace framework {

std::string FoldCase(std::string_view text) {
  std::string folded(text);
  // The cast to unsigned char keeps std::tolower defined for UTF-8 bytes above 127.
  std::transform(folded.begin(), folded.end(), folded.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return folded;
}

PropertyTable::PropertyTable(std::initializer_list<PropertyRow> rows) {
  for (const auto& row : rows) Add(row);
}

void PropertyTable::Add(PropertyRow row) {
  std::string folded = FoldCase(row.name);
  // Checking before either push keeps both vectors index-aligned, and a refused row leaves the
  // table unchanged.
  if (std::find(folded_.begin(), folded_.end(), folded) != folded_.end())
    throw std::logic_error("Duplicate property in a property table: " + row.name);
  folded_.push_back(std::move(folded));
  rows_.push_back(std::move(row));
}

const PropertyRow* PropertyTable::Find(std::string_view name) const {
  const std::string folded = FoldCase(name);
  for (std::size_t i = 0; i < folded_.size(); ++i)
    if (folded_[i] == folded) return &rows_[i];
  return nullptr;
}

PropertyRow StoredProperty(std::string name, PropertyType type) {
  return {name, type, [name](Object& object, const PropertyValue& value) { object.StoreValue(name, value); }};
}

}  // namespace framework
