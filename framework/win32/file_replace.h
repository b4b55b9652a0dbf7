#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace framework::win32 {

// Writes the bytes to the file at the UTF-8 path, replacing it only once
// every byte is on disk: they go to a temporary file beside the target,
// which is then moved over it. A failure raises IOException naming the path
// and the reason, and leaves an existing file as it was and no temporary
// file behind. Only a regular file is ever replaced.
void WriteFileReplacing(const std::string& utf8Path, std::span<const std::uint8_t> bytes);

}  // namespace framework::win32
