/*
 * Finds the desktop folder, with native separators, and the running executable's path through Qt.
 */
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include "framework/qt/services.h"

namespace framework::qt {

std::string FileServices::DesktopFolder() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
  // If there is no desktop location, or it does not exist on disk, the home folder is used
  // instead.
  if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
  return QDir::toNativeSeparators(folder).toStdString();
}

std::string FileServices::ExecutablePath() { return QCoreApplication::applicationFilePath().toStdString(); }

}  // namespace framework::qt
