#pragma once

#include "framework/object/class_table.h"

namespace framework {

// A reference that does not keep its object alive.
class WeakRef : public Object {
 public:
  explicit WeakRef(const Ref<Object>& object) : target_(object) {}
  static const ClassTable& Lookup();
  const ClassTable& ClassInfo() const override { return Lookup(); }

  Ref<Object> Value() const { return target_.lock(); }

 private:
  std::weak_ptr<Object> target_;
};

}  // namespace framework
