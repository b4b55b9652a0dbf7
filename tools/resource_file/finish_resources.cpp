#include "finish_resources.h"

#include "version_block.h"

namespace prismelle::tools {
namespace {

enum ResourceType : std::uint16_t { kIcon = 3, kIconGroup = 14, kVersion = 16, kManifest = 24 };

// Windows ignores these flags; they are set only so the file matches the conventional form.
constexpr std::uint16_t kMoveable = 0x0010;
constexpr std::uint16_t kPure = 0x0020;
constexpr std::uint16_t kDiscardable = 0x1000;

std::uint16_t ConventionalMemoryFlags(std::uint16_t type, std::uint16_t current) {
  switch (type) {
    case kIcon: return kMoveable | kDiscardable;
    case kIconGroup: return kMoveable | kPure | kDiscardable;
    case kVersion:
    case kManifest: return kMoveable | kPure;
    default: return current;
  }
}

void FinishVersionBlock(ResourceEntry& entry) {
  VersionNode root = ParseVersionBlock(entry.data);
  DropTerminatorsOfEmptyTexts(root);
  entry.data = BuildVersionBlock(root);
}

}  // namespace

void FinishResources(std::vector<ResourceEntry>& entries) {
  for (ResourceEntry& entry : entries) {
    if (entry.data.empty()) continue;  // the empty entry that opens every .res file
    entry.memoryFlags = ConventionalMemoryFlags(entry.type, entry.memoryFlags);
    if (entry.type == kVersion) FinishVersionBlock(entry);
  }
}

}  // namespace prismelle::tools
