/*
 * Answers FolderItem's path queries with std::filesystem on the native path string as given,
 * building a new item for a parent or child and leaving this one unchanged. The class tables for
 * FolderItem and WeakRef are also defined here.
 */
#include "framework/folder_item.h"

#include <filesystem>

#include "framework/weak_ref.h"

namespace framework {

namespace fs = std::filesystem;

std::string FolderItem::DisplayName() const { return fs::path(nativePath_).filename().string(); }

bool FolderItem::Exists() const {
  std::error_code error;
  // The error_code overload makes a failed check give false instead of throwing.
  return fs::exists(nativePath_, error);
}

Ref<FolderItem> FolderItem::Parent() const {
  // A bare name has an empty parent path, so its Parent names "".
  return std::make_shared<FolderItem>(fs::path(nativePath_).parent_path().string());
}

Ref<FolderItem> FolderItem::Child(const std::string& name) const {
  // An absolute name replaces this item's path instead of being appended.
  return std::make_shared<FolderItem>((fs::path(nativePath_) / name).string());
}

namespace {
ClassTableSlot folderItemClass([] { return ClassTableBuilder("FolderItem", nullptr).Build(); });
ClassTableSlot weakRefClass([] { return ClassTableBuilder("WeakRef", nullptr).Build(); });
}  // namespace

const ClassTable& FolderItem::Lookup() { return folderItemClass.Get(); }
const ClassTable& WeakRef::Lookup() { return weakRefClass.Get(); }

}  // namespace framework
