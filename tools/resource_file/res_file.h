#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace prismelle::tools {

// One entry of a compiled resource (.res) file. Types and names are numeric: the
// program's resources have no named ones, and the reader rejects any.
struct ResourceEntry {
  std::uint16_t type;
  std::uint16_t name;
  std::uint32_t dataVersion;
  std::uint16_t memoryFlags;
  std::uint16_t language;
  std::uint32_t version;
  std::uint32_t characteristics;
  std::vector<std::uint8_t> data;
};

// Reads every entry, including the empty entry that opens every .res file.
// Throws std::runtime_error on a malformed file.
std::vector<ResourceEntry> ParseResFile(const std::vector<std::uint8_t>& bytes);

std::vector<std::uint8_t> BuildResFile(const std::vector<ResourceEntry>& entries);

}  // namespace prismelle::tools
