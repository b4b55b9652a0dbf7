#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace framework {

class Object;

// The declared type of a property; it fixes the width of its value in a
// layout record.
enum class PropertyType { Boolean, Int64, FontUnit, Single, Double, String };

using PropertyValue = std::variant<bool, std::int64_t, std::uint8_t, float, double, std::string>;

struct PropertyRow {
  std::string name;
  PropertyType type;
  std::function<void(Object&, const PropertyValue&)> set;
};

// One row per property, names folded to lower case once when the table is
// built; a duplicate name is refused.
class PropertyTable {
 public:
  PropertyTable() = default;
  PropertyTable(std::initializer_list<PropertyRow> rows);

  void Add(PropertyRow row);
  const PropertyRow* Find(std::string_view name) const;  // case ignored
  const std::vector<PropertyRow>& Rows() const { return rows_; }

 private:
  std::vector<PropertyRow> rows_;
  std::vector<std::string> folded_;
};

std::string FoldCase(std::string_view text);

namespace detail {
template <class Stored, class C, class Param>
PropertyRow Row(std::string name, PropertyType type, void (C::*setter)(Param)) {
  return {std::move(name), type, [setter](Object& object, const PropertyValue& value) {
            (static_cast<C&>(object).*setter)(std::get<Stored>(value));
          }};
}
}  // namespace detail

// Row builders: the property's name and the setter of class C that takes it.
template <class C>
PropertyRow BooleanProperty(std::string name, void (C::*setter)(bool)) {
  return detail::Row<bool>(std::move(name), PropertyType::Boolean, setter);
}
template <class C>
PropertyRow Int64Property(std::string name, void (C::*setter)(std::int64_t)) {
  return detail::Row<std::int64_t>(std::move(name), PropertyType::Int64, setter);
}
template <class C>
PropertyRow FontUnitProperty(std::string name, void (C::*setter)(std::uint8_t)) {
  return detail::Row<std::uint8_t>(std::move(name), PropertyType::FontUnit, setter);
}
template <class C>
PropertyRow SingleProperty(std::string name, void (C::*setter)(float)) {
  return detail::Row<float>(std::move(name), PropertyType::Single, setter);
}
template <class C>
PropertyRow DoubleProperty(std::string name, void (C::*setter)(double)) {
  return detail::Row<double>(std::move(name), PropertyType::Double, setter);
}
template <class C>
PropertyRow StringProperty(std::string name, void (C::*setter)(const std::string&)) {
  return detail::Row<std::string>(std::move(name), PropertyType::String, setter);
}

}  // namespace framework
