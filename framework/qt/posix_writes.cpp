/*
 * Raises IOExceptions from errno values and writes whole buffers with pwrite.
 */
#include "framework/qt/posix_writes.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "framework/object/exceptions.h"

namespace framework::qt {

void FailWithError(const std::string& path, int error) { throw IOException(path + ": " + std::strerror(error)); }

void WriteFromStart(int handle, std::span<const std::uint8_t> bytes, const std::string& path) {
  for (std::size_t written = 0; written < bytes.size();) {
    const ssize_t count =
        ::pwrite(handle, bytes.data() + written, bytes.size() - written, static_cast<off_t>(written));
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) FailWithError(path, count < 0 ? errno : ENOSPC);
    written += static_cast<std::size_t>(count);
  }
}

}  // namespace framework::qt
