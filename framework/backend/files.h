#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace framework::backend {

// The places the platform names and the one file operation the core cannot
// do portably. Paths are native and UTF-8.
class Files {
 public:
  virtual ~Files() = default;

  // The user's desktop folder; the home folder where there is no desktop.
  virtual std::string DesktopFolder() = 0;
  // The running executable's full path.
  virtual std::string ExecutablePath() = 0;
  // Writes the bytes to the file, replacing it only once every byte is
  // written: on failure an existing file stays as it was and no partial file
  // is left. Raises IOException with the platform's reason.
  virtual void WriteReplacing(const std::string& path, std::span<const std::uint8_t> bytes) = 0;
};

}  // namespace framework::backend
