#pragma once

#include "framework/files/folder_item.h"

namespace framework::SpecialFolder {

// The user's desktop folder; the home folder where there is no desktop folder.
Ref<FolderItem> Desktop();

}  // namespace framework::SpecialFolder
