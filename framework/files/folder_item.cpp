/*
 * Answers FolderItem's path queries with std::filesystem, converting the UTF-8 native path to a
 * filesystem path and back through PathFromUtf8 and Utf8FromPath. Each query builds a new path or
 * item and leaves this one unchanged. The class tables for FolderItem and WeakRef are also defined
 * here.
 */
#include "framework/files/folder_item.h"

#include <filesystem>

#include "framework/object/utf8_path.h"
#include "framework/object/weak_ref.h"

namespace framework {

namespace fs = std::filesystem;

std::string FolderItem::DisplayName() const { return Utf8FromPath(PathFromUtf8(nativePath_).filename()); }

bool FolderItem::Exists() const {
  std::error_code error;
  // The error_code overload makes a failed check give false instead of throwing.
  return fs::exists(PathFromUtf8(nativePath_), error);
}

Ref<FolderItem> FolderItem::Parent() const {
  // A bare name has an empty parent path, so its Parent names "".
  return std::make_shared<FolderItem>(Utf8FromPath(PathFromUtf8(nativePath_).parent_path()));
}

Ref<FolderItem> FolderItem::Child(const std::string& name) const {
  // By std::filesystem's rules an absolute name replaces this item's path instead of being
  // appended.
  return std::make_shared<FolderItem>(Utf8FromPath(PathFromUtf8(nativePath_) / PathFromUtf8(name)));
}

namespace {
ClassTableSlot folderItemClass([] { return ClassTableBuilder("FolderItem", nullptr).Build(); });
ClassTableSlot weakRefClass([] { return ClassTableBuilder("WeakRef", nullptr).Build(); });
}  // namespace

const ClassTable& FolderItem::Lookup() { return folderItemClass.Get(); }
const ClassTable& WeakRef::Lookup() { return weakRefClass.Get(); }

}  // namespace framework
