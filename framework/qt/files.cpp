#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

#include "framework/exceptions.h"
#include "framework/qt/services.h"

namespace framework::qt {
namespace {

[[noreturn]] void Fail(const QString& path, const QString& reason) {
  throw IOException(path.toStdString() + ": " + reason.toStdString());
}

}  // namespace

std::string FileServices::DesktopFolder() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
  if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
  return QDir::toNativeSeparators(folder).toStdString();
}

std::string FileServices::ExecutablePath() { return QCoreApplication::applicationFilePath().toStdString(); }

// The bytes go to a temporary file beside the target, which replaces the
// target only once every byte is written. The file is unbuffered so that
// every failed write is seen here: a failure in a buffered flush at commit
// time would go unnoticed and leave a truncated file in place.
void FileServices::WriteReplacing(const std::string& target, std::span<const std::uint8_t> bytes) {
  const QString path = QString::fromStdString(target);
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) Fail(path, file.errorString());
  const auto* data = reinterpret_cast<const char*>(bytes.data());
  const auto size = static_cast<qint64>(bytes.size());
  for (qint64 written = 0; written < size;) {
    const qint64 count = file.write(data + written, size - written);
    if (count <= 0) {
      const QString reason = file.errorString();
      file.cancelWriting();
      Fail(path, reason);
    }
    written += count;
  }
  if (!file.commit()) Fail(path, file.errorString());
}

}  // namespace framework::qt
