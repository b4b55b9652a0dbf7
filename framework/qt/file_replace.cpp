#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <span>
#include <string>

#include "framework/object/exceptions.h"
#include "framework/qt/posix_writes.h"
#include "framework/qt/services.h"

namespace framework::qt {
namespace {

namespace fs = std::filesystem;

// The file a write replaces: through a link, the file it leads to, so that
// the link stays.
fs::path ReplacedFile(const std::string& path) {
  std::error_code error;
  if (!fs::is_symlink(fs::symlink_status(path, error))) return path;
  const fs::path target = fs::canonical(path, error);
  return error ? fs::path(path) : target;
}

// ".~prismelle-<process>-<n>.tmp" in the target's own folder, so that the
// final rename stays on one file system. The name is short and its own, not
// the target's with more after it: a target whose name is as long as the
// file system allows must still have a temporary file beside it.
fs::path TemporaryNameBeside(const fs::path& target) {
  static std::atomic<unsigned> counter{0};
  const std::string name =
      ".~prismelle-" + std::to_string(::getpid()) + "-" + std::to_string(++counter) + ".tmp";
  return target.has_parent_path() ? target.parent_path() / name : fs::path(name);
}

// The temporary file, removed on every way out but the rename over the
// target. A failure names the target, which is what the user chose.
class TemporaryFile {
 public:
  TemporaryFile(const std::string& target, fs::path name, mode_t mode) : target_(target), name_(std::move(name)) {
    handle_ = ::open(name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, mode);
    if (handle_ >= 0) return;
    const int error = errno;
    if (error == EACCES) throw backend::FolderTakesNoNewFilesException(target_ + ": " + std::strerror(error));
    FailWithError(target_, error);
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() {
    if (handle_ >= 0) ::close(handle_);
    if (!renamed_) ::unlink(name_.c_str());
  }

  void SetMode(mode_t mode) {
    if (::fchmod(handle_, mode) != 0) FailWithError(target_, errno);
  }

  void Write(std::span<const std::uint8_t> bytes) { WriteFromStart(handle_, bytes, target_); }

  void Close() {
    if (::fsync(handle_) != 0) FailWithError(target_, errno);
    const int handle = handle_;
    handle_ = -1;
    if (::close(handle) != 0) FailWithError(target_, errno);
  }

  void RenameOver(const fs::path& file) {
    if (::rename(name_.c_str(), file.c_str()) != 0) FailWithError(target_, errno);
    renamed_ = true;
  }

 private:
  std::string target_;
  fs::path name_;
  int handle_ = -1;
  bool renamed_ = false;
};

}  // namespace

// The bytes go to a temporary file beside the target, which replaces the
// target only once every byte is written and on disk. Every write goes
// straight to the file, so that every failed write is seen here. A file
// replaced keeps its permissions; a new one gets the user's usual ones.
void FileServices::WriteReplacing(const std::string& target, std::span<const std::uint8_t> bytes) {
  const fs::path file = ReplacedFile(target);
  struct stat existing {};
  const bool replacing = ::stat(file.c_str(), &existing) == 0;
  // Until the file has the old one's permissions, nobody else may read it.
  TemporaryFile temporary(target, TemporaryNameBeside(file), replacing ? 0600 : 0666);
  if (replacing) temporary.SetMode(existing.st_mode & 07777);
  temporary.Write(bytes);
  temporary.Close();
  temporary.RenameOver(file);
}

}  // namespace framework::qt
