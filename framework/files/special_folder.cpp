/*
 * Wraps the backend's desktop folder path in a new FolderItem.
 */
#include "framework/files/special_folder.h"

#include "framework/backend/toolkit.h"

namespace framework::SpecialFolder {

Ref<FolderItem> Desktop() {
  return std::make_shared<FolderItem>(backend::FileServices().DesktopFolder());
}

}  // namespace framework::SpecialFolder
