/*
 * Parses a version resource block into a tree of VersionNode and writes such a tree back. Each
 * node is a 6-byte header (total length, value length, type), then a zero-terminated UTF-16 key,
 * padding from AlignTo4, the value, and aligned child nodes. Parsing recurses from offset 0, and
 * writing patches each node's length once its children are out.
 */
#include "version_block.h"

#include <stdexcept>

#include "../common/byte_writer.h"

namespace prismelle::tools {
namespace {

constexpr std::size_t kNodeHeaderBytes = 6;
constexpr std::uint16_t kTextType = 1;

std::uint16_t ReadU16(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
  if (offset + 2 > bytes.size()) throw std::runtime_error("truncated version block");
  // Little-endian: the low byte comes first.
  return static_cast<std::uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

std::size_t ValueBytes(const VersionNode& node) {
  // A text value of length 3 occupies 6 bytes, while a binary one of length 3 occupies 3.
  return node.type == kTextType ? node.valueLength * std::size_t{2} : node.valueLength;
}

std::u16string ReadKey(const std::vector<std::uint8_t>& bytes, std::size_t& offset) {
  std::u16string key;
  // A missing zero terminator makes ReadU16 throw at the end of the buffer.
  for (char16_t c; (c = static_cast<char16_t>(ReadU16(bytes, offset))) != 0; offset += 2) key += c;
  offset += 2;
  return key;
}

VersionNode ParseNode(const std::vector<std::uint8_t>& bytes, std::size_t start) {
  // The node's first field is its own byte length, counted from start.
  const std::size_t end = start + ReadU16(bytes, start);
  if (end > bytes.size()) throw std::runtime_error("version node runs past its block");
  VersionNode node{};
  node.valueLength = ReadU16(bytes, start + 2);
  node.type = ReadU16(bytes, start + 4);
  std::size_t offset = start + kNodeHeaderBytes;
  node.key = ReadKey(bytes, offset);
  offset = AlignTo4(offset);
  if (offset + ValueBytes(node) > end) throw std::runtime_error("version value runs past its node");
  node.value.assign(bytes.begin() + static_cast<std::ptrdiff_t>(offset),
                    bytes.begin() + static_cast<std::ptrdiff_t>(offset + ValueBytes(node)));
  // Children fill the node up to end, each stepped over by its own length field plus alignment.
  for (offset = AlignTo4(offset + ValueBytes(node)); offset < end;
       offset = AlignTo4(offset + ReadU16(bytes, offset))) {
    node.children.push_back(ParseNode(bytes, offset));
  }
  return node;
}

void WriteNode(ByteWriter& out, const VersionNode& node) {
  const std::size_t start = out.Size();
  // The placeholder is needed because the length depends on the children written after it.
  out.U16(0);  // length, filled in below
  out.U16(node.valueLength);
  out.U16(node.type);
  for (char16_t c : node.key) out.U16(c);
  out.U16(0);
  out.Zeros(AlignTo4(out.Size()) - out.Size());
  out.Append(node.value);
  for (const VersionNode& child : node.children) {
    out.Zeros(AlignTo4(out.Size()) - out.Size());
    WriteNode(out, child);
  }
  // The length counts up to the last child's final byte, so it excludes any later padding.
  out.PatchU16(start, static_cast<std::uint16_t>(out.Size() - start));
}

bool IsTerminatorOnly(const VersionNode& node) {
  // A node whose only value is the 2-byte zero terminator of an empty string.
  return node.type == kTextType && node.children.empty() && node.valueLength == 1 &&
         node.value == std::vector<std::uint8_t>{0, 0};
}

}  // namespace

VersionNode ParseVersionBlock(const std::vector<std::uint8_t>& bytes) { return ParseNode(bytes, 0); }

std::vector<std::uint8_t> BuildVersionBlock(const VersionNode& root) {
  ByteWriter out;
  WriteNode(out, root);
  return out.Bytes();
}

void DropTerminatorsOfEmptyTexts(VersionNode& node) {
  if (IsTerminatorOnly(node)) {
    // With length 0, the builder then writes no value bytes for this node.
    node.valueLength = 0;
    node.value.clear();
  }
  for (VersionNode& child : node.children) DropTerminatorsOfEmptyTexts(child);
}

}  // namespace prismelle::tools
