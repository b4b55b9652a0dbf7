#pragma once

#include <memory>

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
};

}  // namespace framework
