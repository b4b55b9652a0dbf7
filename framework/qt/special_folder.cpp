/*
 * Names the user's desktop as a folder item, falling back to the home folder when no desktop
 * folder exists.
 */
#include "framework/special_folder.h"

#include <QDir>
#include <QStandardPaths>

namespace framework::SpecialFolder {

Ref<FolderItem> Desktop() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
  if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
  return std::make_shared<FolderItem>(QDir::toNativeSeparators(folder).toStdString());
}

}  // namespace framework::SpecialFolder
