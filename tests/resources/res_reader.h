#pragma once

#include "byte_reader.h"

namespace resources_test {

// One entry of a .res file, header fields as stored.
struct ResEntry {
  std::uint16_t type;
  std::uint16_t name;
  std::uint32_t dataVersion;
  std::uint16_t memoryFlags;
  std::uint16_t language;
  std::uint32_t version;
  std::uint32_t characteristics;
  Bytes data;
};

// Reads every entry of a .res file, the opening empty entry included. Throws
// std::runtime_error for anything but numeric types and names, a 32-byte header,
// non-zero padding or trailing bytes.
std::vector<ResEntry> ReadResFile(const Bytes& bytes);

Bytes ReadWholeFile(const std::string& path);

// The executable's finished resources, read once.
const std::vector<ResEntry>& CompiledResources();

// The one resource of this type and identifier; throws if there is none or several.
const ResEntry& FindResource(std::uint16_t type, std::uint16_t name);

enum ResourceType : std::uint16_t { kIconType = 3, kIconGroupType = 14, kVersionType = 16, kManifestType = 24 };

}  // namespace resources_test
