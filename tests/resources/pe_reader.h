#pragma once

#include <map>

#include "byte_reader.h"

namespace resources_test {

// One resource in a Windows executable's resource directory: type, name and
// language as numbers, and the bytes its data entry points to.
struct PeResource {
  std::uint16_t type;
  std::uint16_t name;
  std::uint16_t language;
  Bytes data;
};

// What a Windows executable's headers, import table and resource directory say.
struct PeImage {
  std::uint16_t machine;
  std::uint16_t optionalHeaderMagic;
  std::uint16_t subsystem;
  // Entries of the COFF symbol table; a stripped image has none.
  std::uint32_t symbolCount;
  // As stored: up to eight bytes, or "/" and an offset into the symbol
  // table's strings for a longer name.
  std::vector<std::string> sectionNames;
  // Imported functions by name, per DLL as the executable names it.
  std::map<std::string, std::vector<std::string>> imports;
  // In directory order.
  std::vector<PeResource> resources;
};

// Reads a PE32+ executable. Throws std::runtime_error for anything it cannot
// follow: a missing signature, an address outside every section, a named
// resource, a directory deeper than type, name and language, or a read past the
// end of the file.
PeImage ReadPeImage(const Bytes& file);

inline constexpr std::uint16_t kMachineX64 = 0x8664;
inline constexpr std::uint16_t kPe32PlusMagic = 0x20b;
inline constexpr std::uint16_t kSubsystemWindowsGui = 2;

}  // namespace resources_test
