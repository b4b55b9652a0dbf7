/*
 * Keeps the folder that pictures bundled with the application are read from, and opens the first
 * name in a list that decodes there within the picture limits. A folder set by
 * SetApplicationResourceFolder wins; an empty one means the executable's folder.
 */
#include <QCoreApplication>
#include <QDir>
#include <QImageReader>

#include "framework/picture.h"
#include "framework/qt/app_resources.h"
#include "framework/qt/picture_impl.h"

namespace framework {

namespace qt {
namespace {
QString& ResourceFolderOverride() {
  static QString folder;
  return folder;
}
}  // namespace

QString ApplicationResourceFolder() {
  const QString& chosen = ResourceFolderOverride();
  return chosen.isEmpty() ? QCoreApplication::applicationDirPath() : chosen;
}

void SetApplicationResourceFolder(const QString& folder) { ResourceFolderOverride() = folder; }
}  // namespace qt

namespace {

bool FitsTheLimits(const QSize& size) {
  // The product is taken in 64 bits, so two large sides cannot overflow an int.
  return size.isValid() && size.width() <= Picture::kMaximumSide && size.height() <= Picture::kMaximumSide &&
         static_cast<std::int64_t>(size.width()) * size.height() <= Picture::kMaximumLoadedPixels;
}

// Reads the file's header for its size first and decodes only what fits.
QImage ReadBounded(const QString& path) {
  QImageReader reader(path);
  reader.setAllocationLimit(static_cast<int>(Picture::kMaximumLoadedPixels * 4 / (1024 * 1024)));
  // An unreadable header gives an invalid size and is refused before any decoding; the decoded
  // size is checked again below.
  if (!FitsTheLimits(reader.size())) return {};
  QImage image = reader.read();
  if (image.isNull() || !FitsTheLimits(image.size())) return {};
  return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

Ref<Picture> Picture::OpenFilesFromApp(const std::vector<std::string>& fileNames) {
  const QDir folder(qt::ApplicationResourceFolder());
  for (const std::string& name : fileNames) {
    // Skips absolute names and any name holding two dots in a row, even inside a file name, so
    // only paths under the folder are tried.
    if (QDir::isAbsolutePath(QString::fromStdString(name)) || name.find("..") != std::string::npos) continue;
    QImage image = ReadBounded(folder.filePath(QString::fromStdString(name)));
    if (image.isNull()) continue;
    auto picture = std::make_shared<Picture>(image.width(), image.height());
    picture->Internals().image = std::move(image);
    return picture;
  }
  return nullptr;
}

}  // namespace framework
