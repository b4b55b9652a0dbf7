/*
 * Recursively parses a version resource block into a tree of VersionNode. Each node is a 6-byte
 * header (length, value length, type), a zero-terminated UTF-16 key, alignment to 4, its value,
 * and then 4-byte-aligned children. Each child must fit within its parent's length.
 * ReadVersionBlock reads the root and requires it to span the whole block.
 */
#include "version_node.h"

namespace resources_test {
namespace {

// Three 16-bit fields: length, value length and type.
constexpr std::size_t kFieldBytes = 6;

VersionNode ReadNode(const Bytes& block, std::size_t start, std::size_t limit) {
  ByteReader fields(block, start, limit);
  VersionNode node{};
  node.length = fields.U16();
  // The length must cover at least the three fields and must not reach past the parent's content.
  if (node.length < kFieldBytes || start + node.length > limit) {
    throw std::runtime_error("node length outside its parent");
  }
  // Key, value and children are bounded by this node's own length.
  ByteReader in(block, start + kFieldBytes, start + node.length);
  node.valueLength = fields.U16();
  node.type = fields.U16();
  node.key = in.ZeroTerminatedUtf16();
  in.AlignTo4();
  const std::size_t valueBytes = node.type == kTextType ? 2u * node.valueLength : node.valueLength;
  node.value = in.Take(valueBytes);
  while (!in.AtEnd()) {
    in.AlignTo4();
    node.children.push_back(ReadNode(block, in.Offset(), in.End()));
    // Skips the child in this node's reader using the length the child declares.
    in.Take(node.children.back().length);
  }
  return node;
}

}  // namespace

VersionNode ReadVersionBlock(const Bytes& block) {
  VersionNode root = ReadNode(block, 0, block.size());
  // A root shorter than the block would leave trailing bytes, which are rejected.
  if (root.length != block.size()) throw std::runtime_error("bytes after the version block");
  return root;
}

}  // namespace resources_test
