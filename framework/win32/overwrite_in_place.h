#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace framework::win32 {

// Writes the bytes over the existing regular file at the UTF-8 path, from its
// start, and cuts it to their length; never makes a file. The room for all
// the bytes is taken first, so that a full disk leaves the file as it was;
// every write is checked and the bytes are on disk when it returns. A
// failure raises IOException naming the path and the reason.
void OverwriteFileInPlace(const std::string& utf8Path, std::span<const std::uint8_t> bytes);

}  // namespace framework::win32
