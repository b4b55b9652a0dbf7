// The finished .res file of this build, which the resource tests take apart.
#include "res_reader.h"

namespace resources_test {

const std::vector<ResEntry>& CompiledResources() {
  static const std::vector<ResEntry> entries = ReadResFile(ReadWholeFile(PRISMELLE_RES_FILE));
  return entries;
}

const ResEntry& FindResource(std::uint16_t type, std::uint16_t name) {
  const ResEntry* found = nullptr;
  for (const ResEntry& entry : CompiledResources()) {
    if (entry.type != type || entry.name != name) continue;
    if (found) throw std::runtime_error("resource stored twice");
    found = &entry;
  }
  if (!found) throw std::runtime_error("resource missing");
  return *found;
}

}  // namespace resources_test
