#pragma once

#include <stdexcept>
#include <string>

namespace framework {

// Root of every failure the framework raises. Message is the text shown to
// the user; ClassName names the kind of failure.
class RuntimeException : public std::runtime_error {
 public:
  explicit RuntimeException(const std::string& message) : std::runtime_error(message) {}
  std::string Message() const { return what(); }
  virtual const char* ClassName() const { return "RuntimeException"; }
};

#define FRAMEWORK_EXCEPTION(Name, Base)                          \
  class Name : public Base {                                     \
   public:                                                       \
    using Base::Base;                                            \
    const char* ClassName() const override { return #Name; }     \
  }

FRAMEWORK_EXCEPTION(NilObjectException, RuntimeException);
FRAMEWORK_EXCEPTION(IllegalCastException, RuntimeException);
FRAMEWORK_EXCEPTION(OutOfBoundsException, RuntimeException);
FRAMEWORK_EXCEPTION(InvalidArgumentException, RuntimeException);
FRAMEWORK_EXCEPTION(UnsupportedOperationException, RuntimeException);
FRAMEWORK_EXCEPTION(IOException, RuntimeException);
FRAMEWORK_EXCEPTION(ThreadAccessingUIException, RuntimeException);
// A layout record that cannot be applied: unknown property or a short value.
FRAMEWORK_EXCEPTION(LayoutRecordException, RuntimeException);

#undef FRAMEWORK_EXCEPTION

}  // namespace framework
