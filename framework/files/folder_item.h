#pragma once

#include <string>

#include "framework/object/class_table.h"

namespace framework {

// A file or folder on disk, named by its native path.
class FolderItem : public Object {
 public:
  explicit FolderItem(std::string nativePath) : nativePath_(std::move(nativePath)) {}
  static const ClassTable& Lookup();
  const ClassTable& ClassInfo() const override { return Lookup(); }

  const std::string& NativePath() const { return nativePath_; }
  // The name as the user sees it: the last component of the path.
  std::string DisplayName() const;
  bool Exists() const;
  Ref<FolderItem> Parent() const;
  Ref<FolderItem> Child(const std::string& name) const;

 private:
  std::string nativePath_;
};

}  // namespace framework
