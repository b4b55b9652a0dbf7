#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/object/object.h"
#include "framework/object/property_value.h"

namespace framework {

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
// The setter is anything callable with the object as a C and the value:
// a member function of C (or of a base of C) or a function taking a C&.
// The object reaches it as the class the row is declared for, so a row
// only ever runs on objects of a class that lists it.
template <class Stored, class C, class Setter>
PropertyRow Row(std::string name, PropertyType type, Setter setter) {
  return {std::move(name), type, [setter](Object& object, const PropertyValue& value) {
            std::invoke(setter, static_cast<C&>(object), std::get<Stored>(value));
          }};
}

template <class C, class Param>
using Setter = void (C::*)(Param);
}  // namespace detail

// Row builders: the property's name and what sets it on an object of class
// C, either C's setter or any callable taking a C& and the value.
template <class C>
PropertyRow BooleanProperty(std::string name, detail::Setter<C, bool> setter) {
  return detail::Row<bool, C>(std::move(name), PropertyType::Boolean, setter);
}
template <class C>
PropertyRow Int64Property(std::string name, detail::Setter<C, std::int64_t> setter) {
  return detail::Row<std::int64_t, C>(std::move(name), PropertyType::Int64, setter);
}
template <class C>
PropertyRow FontUnitProperty(std::string name, detail::Setter<C, std::uint8_t> setter) {
  return detail::Row<std::uint8_t, C>(std::move(name), PropertyType::FontUnit, setter);
}
template <class C>
PropertyRow SingleProperty(std::string name, detail::Setter<C, float> setter) {
  return detail::Row<float, C>(std::move(name), PropertyType::Single, setter);
}
template <class C>
PropertyRow DoubleProperty(std::string name, detail::Setter<C, double> setter) {
  return detail::Row<double, C>(std::move(name), PropertyType::Double, setter);
}
template <class C>
PropertyRow StringProperty(std::string name, detail::Setter<C, const std::string&> setter) {
  return detail::Row<std::string, C>(std::move(name), PropertyType::String, setter);
}

template <class C, class Setter>
PropertyRow BooleanProperty(std::string name, Setter setter) {
  return detail::Row<bool, C>(std::move(name), PropertyType::Boolean, setter);
}
template <class C, class Setter>
PropertyRow Int64Property(std::string name, Setter setter) {
  return detail::Row<std::int64_t, C>(std::move(name), PropertyType::Int64, setter);
}
template <class C, class Setter>
PropertyRow FontUnitProperty(std::string name, Setter setter) {
  return detail::Row<std::uint8_t, C>(std::move(name), PropertyType::FontUnit, setter);
}
template <class C, class Setter>
PropertyRow SingleProperty(std::string name, Setter setter) {
  return detail::Row<float, C>(std::move(name), PropertyType::Single, setter);
}
template <class C, class Setter>
PropertyRow StringProperty(std::string name, Setter setter) {
  return detail::Row<std::string, C>(std::move(name), PropertyType::String, setter);
}

// A property a record may set that has no effect in this framework: its
// value is kept (Object::StoredValue) and nothing else happens.
PropertyRow StoredProperty(std::string name, PropertyType type);

}  // namespace framework
