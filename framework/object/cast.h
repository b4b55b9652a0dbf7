#pragma once

#include <memory>
#include <string>

#include "framework/object/exceptions.h"
#include "framework/object/object.h"

namespace framework {

// The class-verified cast: nil raises NilObjectException, an object of
// another class IllegalCastException.
template <class T, class From>
Ref<T> Cast(const Ref<From>& object) {
  if (!object) throw NilObjectException("Cast of a nil object");
  auto result = std::dynamic_pointer_cast<T>(object);
  if (!result) throw IllegalCastException("Object is not of the expected class");
  return result;
}

// Raises NilObjectException when the reference is nil, else returns it.
template <class T>
const Ref<T>& NotNil(const Ref<T>& object, const char* what) {
  if (!object) throw NilObjectException(std::string("Nil object: ") + what);
  return object;
}

}  // namespace framework
