#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <span>
#include <string>

#include "framework/object/exceptions.h"
#include "framework/qt/posix_writes.h"
#include "framework/qt/services.h"

namespace framework::qt {
namespace {

// The open file, closed on every way out; Close reports a failure of its own.
class OpenFile {
 public:
  OpenFile(const std::string& path, int handle) : path_(path), handle_(handle) {}
  ~OpenFile() {
    if (handle_ >= 0) ::close(handle_);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  int Handle() const { return handle_; }
  [[noreturn]] void Fail(int error) const { FailWithError(path_, error); }
  void WriteAll(std::span<const std::uint8_t> bytes) const { WriteFromStart(handle_, bytes, path_); }
  void Close() {
    const int handle = handle_;
    handle_ = -1;
    if (::close(handle) != 0) Fail(errno);
  }

 private:
  std::string path_;
  int handle_;
};

// Takes the disk's room for the whole length before anything is written,
// without changing the file: its length and bytes stay as they were until
// the one write. A length beyond the process's file size limit is refused
// here as well, since the reservation does not look at that limit. A file
// system that cannot reserve room is written without it.
void Reserve(const OpenFile& file, off_t length) {
  rlimit limit{};
  if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
      static_cast<rlim_t>(length) > limit.rlim_cur)
    file.Fail(EFBIG);
  if (::fallocate(file.Handle(), FALLOC_FL_KEEP_SIZE, 0, length) == 0) return;
  if (errno != EOPNOTSUPP) file.Fail(errno);
}

}  // namespace

void FileServices::OverwriteInPlace(const std::string& path, std::span<const std::uint8_t> bytes) {
  // Without waiting: a named pipe put in the file's place is refused below.
  const int handle = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (handle < 0) FailWithError(path, errno);
  OpenFile file(path, handle);
  struct stat status {};
  if (::fstat(handle, &status) != 0) file.Fail(errno);
  if (!S_ISREG(status.st_mode)) throw IOException(path + ": this is not a regular file");
  if (::fcntl(handle, F_SETFL, ::fcntl(handle, F_GETFL) & ~O_NONBLOCK) != 0) file.Fail(errno);

  // From the write on, until the cut, a crash leaves the file damaged: one
  // write of the whole picture keeps that time as short as it can be.
  const auto length = static_cast<off_t>(bytes.size());
  if (length > status.st_size) Reserve(file, length);
  file.WriteAll(bytes);
  if (length < status.st_size && ::ftruncate(handle, length) != 0) file.Fail(errno);
  if (::fsync(handle) != 0) file.Fail(errno);
  file.Close();
}

}  // namespace framework::qt
