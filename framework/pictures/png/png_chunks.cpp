/*
 * Reads and checks PNG chunks. Each chunk holds a big-endian length, a four-letter type, the data,
 * and a CRC-32 from zlib over the type and data. The free functions read one chunk's head, return
 * its data only once the sum agrees, skip it, or check every sum of a whole file held in memory.
 * PngImageData appends consecutive IDAT chunks, heads and sums included, to the buffer a decoder
 * will get, and hands out their data in pieces. Next and ReadRestOfChunk share the bytes left of
 * the bound and of the current chunk. SumsAgree and Data then walk the appended bytes from
 * firstChunk_ on.
 */
#include "framework/pictures/png/png_chunks.h"

#include <zlib.h>

#include <algorithm>
#include <array>

#include "framework/pictures/png/big_endian.h"

namespace framework {
namespace {

// PNG's largest chunk length, 2^31 - 1.
constexpr std::uint32_t kLongestChunk = 0x7FFFFFFF;

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Starting from 0 gives a new sum; passing an earlier sum continues it over more bytes.
std::uint32_t Crc(std::uint32_t crc, std::span<const std::uint8_t> bytes) {
  return static_cast<std::uint32_t>(::crc32(crc, bytes.data(), static_cast<uInt>(bytes.size())));
}

// ReadCheckedData continues this sum over the data, giving the sum of type and data without
// joining them in one buffer.
std::uint32_t TypeCrc(const PngChunkHead& head) {
  return Crc(0, {reinterpret_cast<const std::uint8_t*>(head.type), 4});
}

void PutHead(PngBytes& file, const PngChunkHead& head) {
  const std::array<std::uint8_t, 4> length = BigEndianBytes(head.length);
  file.insert(file.end(), length.begin(), length.end());
  file.insert(file.end(), head.type, head.type + 4);
}

// Whether each whole chunk from `at` on has the check sum of its type and
// data; false at a chunk the file ends inside, unless that is allowed.
enum class LastChunk { Whole, MayBeInPart };
bool WholeChunksAgree(std::span<const std::uint8_t> file, std::size_t at, LastChunk last) {
  for (; at < file.size();) {
    // Fewer than 12 bytes left, or fewer data bytes than the stated length, means the chunk is cut
    // off. Framing is subtracted only after the first test, so the unsigned difference cannot
    // wrap. For example, 30 bytes left and length 20 gives 18 < 20.
    const bool inPart = file.size() - at < kPngChunkFraming ||
                        file.size() - at - kPngChunkFraming < BigEndian32(file.data() + at);
    if (inPart) return last == LastChunk::MayBeInPart;
    const std::uint32_t length = BigEndian32(file.data() + at);
    // Type and data, 4 + length bytes after the length field; the stored sum follows directly.
    const auto typed = file.subspan(at + 4, 4 + std::size_t{length});
    if (Crc(0, typed) != BigEndian32(typed.data() + typed.size())) return false;
    at += kPngChunkFraming + length;
  }
  return true;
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
  // The 4 extra bytes are the check sum after the data.
  return reader.Skip(std::uint64_t{head.length} + 4);
}

bool PngChunkSumsAgree(std::span<const std::uint8_t> file) {
  // Chunks start after the 8-byte PNG signature.
  return WholeChunksAgree(file, 8, LastChunk::Whole);
}

// The first chunk's framing comes off the bound at once. A bound of 1000 leaves 988, and a bound
// no larger than the framing leaves 0.
PngImageData::PngImageData(BufferedReader& reader, PngBytes& file, const PngChunkHead& first,
                           std::uint64_t mostBytes)
    : reader_(reader),
      file_(file),
      firstChunk_(file.size()),
      left_(mostBytes > kPngChunkFraming ? mostBytes - kPngChunkFraming : 0),
      inChunk_(first.length) {
  PutHead(file_, first);
}

std::span<const std::uint8_t> PngImageData::Next() {
  constexpr std::uint64_t kLargestPiece = 256 * 1024;
  while (!ended_ && inChunk_ == 0) ended_ = !Append(4) || !StartNextChunk();
  // The piece is the least of the chunk's rest, the bound's rest and 256 KiB. For example, 600000
  // bytes left in the chunk gives 262144.
  const std::size_t count = static_cast<std::size_t>(std::min({std::uint64_t{inChunk_}, left_, kLargestPiece}));
  // A count of 0 means the bound is used up, which ends the data as well.
  ended_ = ended_ || count == 0 || !Append(count);
  if (ended_) return {};
  inChunk_ -= static_cast<std::uint32_t>(count);
  left_ -= count;
  // These are the bytes just appended; they stay in place because the file has room reserved.
  return std::span<const std::uint8_t>(file_).last(count);
}

PngImageData::Rest PngImageData::ReadRestOfChunk() {
  if (ended_) return Rest::FileEnded;
  // Reading past the bound is refused before anything is read.
  if (inChunk_ > left_) return Rest::BeyondTheBound;
  if (!Append(inChunk_ + std::size_t{4})) return Rest::FileEnded;
  left_ -= inChunk_;
  inChunk_ = 0;
  return Rest::Read;
}

// The last chunk may be cut off where reading stopped, so only whole chunks are checked.
bool PngImageData::SumsAgree() const { return WholeChunksAgree(file_, firstChunk_, LastChunk::MayBeInPart); }

std::vector<std::span<const std::uint8_t>> PngImageData::Data() const {
  std::vector<std::span<const std::uint8_t>> data;
  // Only a chunk with at least one data byte after its head counts. A length of 100 with 40 bytes
  // read yields 40.
  for (std::size_t at = firstChunk_; at + 8 < file_.size(); at += kPngChunkFraming + BigEndian32(file_.data() + at)) {
    const std::size_t length = std::min<std::size_t>(BigEndian32(file_.data() + at), file_.size() - at - 8);
    data.push_back(std::span<const std::uint8_t>(file_).subspan(at + 8, length));
  }
  return data;
}

bool PngImageData::StartNextChunk() {
  // The next chunk's head and sum take 12 bytes of the bound.
  if (left_ < kPngChunkFraming) return false;
  const std::optional<PngChunkHead> head = ReadChunkHead(reader_);
  // Any other type ends the image data; its head has been taken from the reader but is not
  // appended.
  if (!head || head->Type() != "IDAT") return false;
  PutHead(file_, *head);
  left_ -= kPngChunkFraming;
  inChunk_ = head->length;
  return true;
}

// The bytes read onto the file's end; false, and the file as it was, when
// the file read ends first.
bool PngImageData::Append(std::size_t count) {
  const std::size_t at = file_.size();
  file_.resize(at + count);
  if (reader_.ReadExactly(std::span(file_).subspan(at))) return true;
  // Shrinking back drops the partly read bytes, so the file keeps only whole reads.
  file_.resize(at);
  return false;
}

}  // namespace framework
