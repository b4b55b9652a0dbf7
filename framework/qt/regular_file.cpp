#include "framework/qt/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace framework::qt {
namespace {

bool IsRegular(const struct stat& status) { return S_ISREG(status.st_mode); }

}  // namespace

bool OpenRegularFile(QFile& file, const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  struct stat status {};
  if (::stat(name.constData(), &status) != 0 || !IsRegular(status)) return false;
  // Opening a named pipe to read would wait for a writer; without waiting
  // it returns at once, and the check on what was opened refuses it.
  const int handle = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (handle < 0) return false;
  if (::fstat(handle, &status) != 0 || !IsRegular(status) ||
      ::fcntl(handle, F_SETFL, ::fcntl(handle, F_GETFL) & ~O_NONBLOCK) != 0 ||
      !file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(handle);
    return false;
  }
  return true;
}

}  // namespace framework::qt
