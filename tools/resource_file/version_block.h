#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace prismelle::tools {

// One node of a version resource: a key, an optional value and child nodes. Text nodes
// (type 1) count their value length in UTF-16 characters, binary nodes (type 0) in bytes.
struct VersionNode {
  std::u16string key;
  std::uint16_t type;
  std::uint16_t valueLength;
  std::vector<std::uint8_t> value;
  std::vector<VersionNode> children;
};

// Throws std::runtime_error on a malformed block.
VersionNode ParseVersionBlock(const std::vector<std::uint8_t>& bytes);

std::vector<std::uint8_t> BuildVersionBlock(const VersionNode& root);

// Stores every empty text value with length 0 and no terminating character.
void DropTerminatorsOfEmptyTexts(VersionNode& node);

}  // namespace prismelle::tools
