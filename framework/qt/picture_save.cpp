#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>
#include <string>

#include "framework/exceptions.h"
#include "framework/folder_item.h"
#include "framework/picture.h"
#include "framework/qt/picture_impl.h"

namespace framework {
namespace {

[[noreturn]] void Fail(const QString& path, const QString& reason) {
  throw IOException(path.toStdString() + ": " + reason.toStdString());
}

QByteArray EncodePNG(const QImage& image, std::int64_t quality, const QString& path) {
  QByteArray bytes;
  QBuffer memory(&bytes);
  memory.open(QIODevice::WriteOnly);
  QImageWriter writer(&memory, "png");
  if (quality != Picture::QualityDefault) writer.setQuality(static_cast<int>(quality));
  if (!writer.write(image)) Fail(path, "the picture could not be encoded as PNG: " + writer.errorString());
  return bytes;
}

// Only a regular file may be replaced: never a folder, a device or a pipe.
void CheckTarget(const QString& path) {
  const QFileInfo target(path);
  if (!target.exists()) return;
  if (target.isDir()) Fail(path, "this is a folder, not a file");
  if (!target.isFile()) Fail(path, "this is not a regular file");
}

// The bytes go to a temporary file beside the target, which replaces the
// target only once every byte is written. The file is unbuffered so that
// every failed write is seen here: a failure in a buffered flush at commit
// time would go unnoticed and leave a truncated file in place.
void WriteReplacing(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) Fail(path, file.errorString());
  for (qint64 written = 0; written < bytes.size();) {
    const qint64 count = file.write(bytes.constData() + written, bytes.size() - written);
    if (count <= 0) {
      const QString reason = file.errorString();
      file.cancelWriting();
      Fail(path, reason);
    }
    written += count;
  }
  if (!file.commit()) Fail(path, file.errorString());
}

}  // namespace

void Picture::Save(const Ref<FolderItem>& file, SaveFormat format, std::int64_t quality) const {
  if (!file) throw NilObjectException("Picture.Save was given no file");
  if (format != SaveFormat::PNG) throw UnsupportedOperationException("Picture.Save writes PNG files only");
  if (quality != QualityDefault && (quality < 0 || quality > 100))
    throw InvalidArgumentException("Picture.Save quality " + std::to_string(quality) + " is outside 0 to 100");
  const QString path = QString::fromStdString(file->NativePath());
  CheckTarget(path);
  WriteReplacing(path, EncodePNG(Internals().image, quality, path));
}

}  // namespace framework
