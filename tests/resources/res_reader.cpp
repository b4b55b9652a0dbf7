/*
 * Parses a compiled .res file as a plain sequence of entries. Each entry has a 32-byte header with
 * a numeric type and name, then its data, padded to a 4-byte boundary. ReadResFile reads entries
 * until the reader is exhausted, so the last entry's padding must end exactly at the end of the
 * file.
 */
#include "res_reader.h"

#include <fstream>
#include <iterator>

namespace resources_test {
namespace {

// size 4 + header size 4 + type 4 + name 4 + data version 4 + flags 2 + language 2 + version 4 +
// characteristics 4 = 32, which holds only when type and name are numeric.
constexpr std::uint32_t kHeaderBytes = 32;
// A numeric id is stored as this marker followed by the 16-bit number; anything else would start a
// name string.
constexpr std::uint16_t kNumericMarker = 0xFFFF;

std::uint16_t NumericId(ByteReader& in) {
  if (in.U16() != kNumericMarker) throw std::runtime_error("named resource or type");
  return in.U16();
}

ResEntry ReadEntry(ByteReader& in) {
  const std::uint32_t dataSize = in.U32();
  if (in.U32() != kHeaderBytes) throw std::runtime_error("header size other than 32");
  ResEntry entry{};
  entry.type = NumericId(in);
  entry.name = NumericId(in);
  entry.dataVersion = in.U32();
  entry.memoryFlags = in.U16();
  entry.language = in.U16();
  entry.version = in.U32();
  entry.characteristics = in.U32();
  entry.data = in.Take(dataSize);
  // The next header starts on a 4-byte boundary; for example, 5 data bytes are followed by 3
  // padding bytes.
  in.AlignTo4();
  return entry;
}

}  // namespace

std::vector<ResEntry> ReadResFile(const Bytes& bytes) {
  ByteReader in(bytes);
  std::vector<ResEntry> entries;
  while (!in.AtEnd()) entries.push_back(ReadEntry(in));
  return entries;
}

Bytes ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  // istreambuf_iterator copies every byte unformatted, whitespace included.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace resources_test
