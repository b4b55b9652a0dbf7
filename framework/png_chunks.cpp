/*
 * Reads PNG chunks through a BufferedReader: each head is checked for its length and four-letter
 * type, and its data is read with the CRC over type and data compared, or skipped. PngImageData
 * walks a run of consecutive IDAT chunks, handing out their data in pieces while it keeps a
 * running CRC per chunk and charges data and framing against one byte bound. At each chunk's end
 * it compares the stored sum before reading the next head, and CheckRestOfChunk finishes the chunk
 * in which Next stopped.
 */
#include "framework/png_chunks.h"

#include <zlib.h>

#include <algorithm>
#include <array>

#include "framework/big_endian.h"

namespace framework {
namespace {

constexpr std::uint32_t kLongestChunk = 0x7FFFFFFF;

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

std::uint32_t Crc(std::uint32_t crc, std::span<const std::uint8_t> bytes) {
  return static_cast<std::uint32_t>(::crc32(crc, bytes.data(), static_cast<uInt>(bytes.size())));
}

// A chunk's CRC covers its type and data but not its length, so the type's CRC seeds the data's.
std::uint32_t TypeCrc(const PngChunkHead& head) {
  return Crc(0, {reinterpret_cast<const std::uint8_t*>(head.type), 4});
}

bool SumAgrees(BufferedReader& reader, std::uint32_t crc) {
  std::array<std::uint8_t, 4> stored{};
  return reader.ReadExactly(stored) && BigEndian32(stored.data()) == crc;
}

}  // namespace

std::optional<PngChunkHead> ReadChunkHead(BufferedReader& reader) {
  std::array<std::uint8_t, 8> bytes{};
  if (!reader.ReadExactly(bytes)) return std::nullopt;
  PngChunkHead head{BigEndian32(bytes.data()), {}};
  std::copy(bytes.begin() + 4, bytes.end(), head.type);
  if (head.length > kLongestChunk || !std::all_of(head.type, head.type + 4, IsLetter)) return std::nullopt;
  return head;
}

std::optional<std::vector<std::uint8_t>> ReadCheckedData(BufferedReader& reader, const PngChunkHead& head) {
  std::vector<std::uint8_t> data(head.length);
  if (!reader.ReadExactly(data) || !SumAgrees(reader, Crc(TypeCrc(head), data))) return std::nullopt;
  return data;
}

bool SkipChunk(BufferedReader& reader, const PngChunkHead& head) {
  return reader.Skip(std::uint64_t{head.length} + 4);
}

// The first chunk's head is already read and its CRC will follow, so its 12 bytes of framing are
// charged at once; e.g. a bound of 100 over a first chunk of 200 bytes gives 88 data bytes, then
// nothing.
PngImageData::PngImageData(BufferedReader& reader, const PngChunkHead& first, std::uint64_t mostBytes)
    : reader_(reader),
      left_(mostBytes > kPngChunkFraming ? mostBytes - kPngChunkFraming : 0),
      inChunk_(first.length),
      crc_(TypeCrc(first)) {}

std::span<const std::uint8_t> PngImageData::Next() {
  // Loops so that empty IDAT chunks are passed over; each finished chunk's CRC is compared before
  // the next head is read, and a head that is not IDAT is consumed by then.
  while (inChunk_ == 0)
    if (!EndChunk() || !StartNextChunk()) return {};
  if (left_ == 0) return {};
  const std::span<const std::uint8_t> piece = reader_.Next(std::min<std::uint64_t>(inChunk_, left_));
  crc_ = Crc(crc_, piece);
  inChunk_ -= static_cast<std::uint32_t>(piece.size());
  left_ -= piece.size();
  return piece;
}

bool PngImageData::CheckRestOfChunk() {
  // When the rest of the chunk lies past the bound it is neither read nor checked, and true is
  // returned.
  if (inChunk_ > left_) return true;
  while (inChunk_ > 0) {
    const std::span<const std::uint8_t> piece = reader_.Next(inChunk_);
    if (piece.empty()) return false;
    crc_ = Crc(crc_, piece);
    inChunk_ -= static_cast<std::uint32_t>(piece.size());
  }
  return SumAgrees(reader_, crc_);
}

bool PngImageData::EndChunk() { return SumAgrees(reader_, crc_); }

bool PngImageData::StartNextChunk() {
  if (left_ < kPngChunkFraming) return false;
  const std::optional<PngChunkHead> head = ReadChunkHead(reader_);
  if (!head || head->Type() != "IDAT") return false;
  left_ -= kPngChunkFraming;
  inChunk_ = head->length;
  crc_ = TypeCrc(*head);
  return true;
}

}  // namespace framework
