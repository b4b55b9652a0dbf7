#include "application_icon.h"

#include "regular_file.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>

namespace framework::qt {
namespace {

QString ApplicationIconPath() {
  const QFileInfo executable(QCoreApplication::applicationFilePath());
  QString baseName = executable.fileName();
  if (baseName.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive)) baseName.chop(4);
  return QCoreApplication::applicationDirPath() + QLatin1Char('/') + baseName +
         QLatin1String(".ico");
}

}  // namespace

QIcon LoadApplicationIcon() {
  // An .ico holds one image per size and depth; reading each one lets the window system
  // pick the size it needs instead of scaling a single one.
  QIcon icon;
  QFile file;
  if (!OpenRegularFile(file, ApplicationIconPath())) return icon;
  QImageReader reader(&file, "ico");
  do {
    const QImage image = reader.read();
    if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
  } while (reader.jumpToNextImage());
  return icon;
}

}  // namespace framework::qt
