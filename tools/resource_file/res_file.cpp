/*
 * Reads and writes .res files as a flat sequence of entries, each a 32-byte header with a numeric
 * type and name, followed by its data and padding to a 4-byte boundary. ParseResFile walks the
 * bytes with LittleEndianReader, which throws on reading past the end or on meeting a named type
 * or name. BuildResFile writes the entries back in the same layout and order.
 */
#include "res_file.h"

#include <stdexcept>

#include "../common/byte_writer.h"

namespace prismelle::tools {
namespace {

constexpr std::uint32_t kNumericHeaderBytes = 32;
constexpr std::uint16_t kNumericMarker = 0xFFFF;

class LittleEndianReader {
 public:
  LittleEndianReader(const std::vector<std::uint8_t>& bytes, std::size_t offset)
      : bytes_(bytes), offset_(offset) {}
  std::uint16_t U16() {
    Need(2);
    const std::uint16_t value = static_cast<std::uint16_t>(bytes_[offset_] | bytes_[offset_ + 1] << 8);
    offset_ += 2;
    return value;
  }
  std::uint32_t U32() {
    // Reading low in its own statement fixes the order of the two reads, which the operands of one
    // expression would leave unspecified.
    const std::uint32_t low = U16();
    return low | static_cast<std::uint32_t>(U16()) << 16;
  }
  std::uint16_t NumericId() {
    if (U16() != kNumericMarker) throw std::runtime_error("named resource in .res file");
    return U16();
  }

 private:
  void Need(std::size_t count) const {
    if (offset_ + count > bytes_.size()) throw std::runtime_error("truncated .res file");
  }
  const std::vector<std::uint8_t>& bytes_;
  std::size_t offset_;
};

ResourceEntry ParseEntry(const std::vector<std::uint8_t>& bytes, std::size_t& offset) {
  LittleEndianReader in(bytes, offset);
  const std::uint32_t dataSize = in.U32();
  if (in.U32() != kNumericHeaderBytes) throw std::runtime_error("unexpected .res header size");
  ResourceEntry entry{};
  entry.type = in.NumericId();
  entry.name = in.NumericId();
  entry.dataVersion = in.U32();
  entry.memoryFlags = in.U16();
  entry.language = in.U16();
  entry.version = in.U32();
  entry.characteristics = in.U32();
  // The data start is computed from the caller's offset because the reader's position is private;
  // it lies exactly 32 bytes in since the header size was checked above.
  const std::size_t dataStart = offset + kNumericHeaderBytes;
  if (dataStart + dataSize > bytes.size()) throw std::runtime_error("truncated .res file");
  entry.data.assign(bytes.begin() + static_cast<std::ptrdiff_t>(dataStart),
                    bytes.begin() + static_cast<std::ptrdiff_t>(dataStart + dataSize));
  // Entries start on 4-byte boundaries: an entry at 0 with 5 data bytes ends at 37, so the next
  // one is read at 40.
  offset = AlignTo4(dataStart + dataSize);
  return entry;
}

void WriteEntry(ByteWriter& out, const ResourceEntry& entry) {
  out.U32(static_cast<std::uint32_t>(entry.data.size()));
  out.U32(kNumericHeaderBytes);
  out.U16(kNumericMarker);
  out.U16(entry.type);
  out.U16(kNumericMarker);
  out.U16(entry.name);
  out.U32(entry.dataVersion);
  out.U16(entry.memoryFlags);
  out.U16(entry.language);
  out.U32(entry.version);
  out.U32(entry.characteristics);
  out.Append(entry.data);
  out.Zeros(AlignTo4(out.Size()) - out.Size());
}

}  // namespace

std::vector<ResourceEntry> ParseResFile(const std::vector<std::uint8_t>& bytes) {
  std::vector<ResourceEntry> entries;
  for (std::size_t offset = 0; offset < bytes.size();) entries.push_back(ParseEntry(bytes, offset));
  return entries;
}

std::vector<std::uint8_t> BuildResFile(const std::vector<ResourceEntry>& entries) {
  ByteWriter out;
  for (const ResourceEntry& entry : entries) WriteEntry(out, entry);
  return out.Bytes();
}

}  // namespace prismelle::tools
