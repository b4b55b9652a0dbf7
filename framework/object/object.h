#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "framework/object/property_value.h"

namespace framework {

struct ClassTable;

// Every framework object is reference-counted; Ref is the strong reference the
// program holds.
template <class T>
using Ref = std::shared_ptr<T>;

class Object : public std::enable_shared_from_this<Object> {
 public:
  virtual ~Object() = default;

  // The class table the object was made from.
  virtual const ClassTable& ClassInfo() const = 0;

  // Runs right after the object is made from its class table, before any
  // constructor of the program.
  virtual void FrameworkSetUp() {}

  // The values of the properties that are stored without any effect (a
  // design-time setting this framework has no use for), by their name as
  // the class declares it; nil for one never set.
  const PropertyValue* StoredValue(std::string_view propertyName) const;
  void StoreValue(const std::string& propertyName, PropertyValue value);

 private:
  std::map<std::string, PropertyValue, std::less<>> stored_;
};

inline const PropertyValue* Object::StoredValue(std::string_view propertyName) const {
  auto it = stored_.find(propertyName);
  return it == stored_.end() ? nullptr : &it->second;
}

inline void Object::StoreValue(const std::string& propertyName, PropertyValue value) {
  stored_.insert_or_assign(propertyName, std::move(value));
}

}  // namespace framework
