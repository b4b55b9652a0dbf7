#pragma once

#include "byte_reader.h"

namespace resources_test {

// The type field of a node whose value is text (UTF-16); binary values have 0.
constexpr std::uint16_t kTextType = 1;

// One node of the version resource as stored: its three length and type fields, its key,
// its value bytes and its children.
struct VersionNode {
  std::uint16_t length;
  std::uint16_t valueLength;
  std::uint16_t type;
  std::u16string key;
  Bytes value;
  std::vector<VersionNode> children;
};

// Reads the block's root node. Throws std::runtime_error if a length disagrees with
// the layout, a padding byte is not zero or bytes follow the root.
VersionNode ReadVersionBlock(const Bytes& block);

}  // namespace resources_test
