#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace framework::qt {

// Raises IOException naming the file the user chose and the system's reason.
[[noreturn]] void FailWithError(const std::string& path, int error);

// Writes every byte to the open file from its start, each write checked; a
// failure, a full disk among them, raises for `path`.
void WriteFromStart(int handle, std::span<const std::uint8_t> bytes, const std::string& path);

}  // namespace framework::qt
