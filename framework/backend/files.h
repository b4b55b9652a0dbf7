#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "framework/files/byte_source.h"
#include "framework/object/exceptions.h"

namespace framework::backend {

// Raised by Files::WriteReplacing when the folder takes no new files for
// this user, so that no temporary file can stand beside the target; the
// message is the platform's reason. Nothing was changed.
class FolderTakesNoNewFilesException : public IOException {
 public:
  using IOException::IOException;
};

// The places the platform names and the one file operation the core cannot
// do portably. Paths are native and UTF-8.
class Files {
 public:
  virtual ~Files() = default;

  // The user's desktop folder; the home folder where there is no desktop.
  virtual std::string DesktopFolder() = 0;
  // The running executable's full path.
  virtual std::string ExecutablePath() = 0;
  // Opens a file to read from its start; nil when it is missing, cannot be
  // read or is not a regular file. The open never waits: the core checks the
  // path before, and should a named pipe or a device take the file's place
  // in between, the backend refuses what it opened (on POSIX: open without
  // waiting, then check the opened file). The same holds for any file a
  // backend reads on its own, such as the icon.
  virtual std::unique_ptr<ByteSource> OpenToRead(const std::string& path) = 0;
  // Writes the bytes to the file, replacing it only once every byte is
  // written: on failure an existing file stays as it was and no partial file
  // is left. Raises IOException with the platform's reason, and
  // FolderTakesNoNewFilesException where the folder refuses the temporary
  // file (the core then calls OverwriteInPlace for an existing file).
  virtual void WriteReplacing(const std::string& path, std::span<const std::uint8_t> bytes) = 0;
  // Writes the bytes over the existing regular file where it stands, from
  // its start, and cuts it to their length; it never makes a file. The room
  // for all the bytes is taken before the first is written (where the file
  // system can), so that running out of room leaves the file as it was;
  // every write is checked, and the bytes are on the disk when it returns.
  // Opening never waits (a named pipe put in the file's place is refused).
  // Raises IOException with the platform's reason.
  virtual void OverwriteInPlace(const std::string& path, std::span<const std::uint8_t> bytes) = 0;
};

}  // namespace framework::backend
