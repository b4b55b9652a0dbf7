#include "framework/png_to_decode.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <vector>

#include "framework/buffered_reader.h"
#include "framework/png_chunks.h"

namespace framework {
namespace {

constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::size_t kLargestPalette = 3 * 256, kLargestTransparency = 256;
// A real picture has a handful of chunks besides its own; a file that has
// more before its image data is not one.
constexpr int kMostOtherChunks = 1000;
// The largest block deflate stores uncompressed, and its head.
constexpr std::size_t kStoredBlock = 65535, kStoredBlockHead = 5;
constexpr std::array<std::uint8_t, 2> kZlibHead{0x78, 0x01};

// The chunks in front of the image data that a decoder needs.
struct Prelude {
  PngHeader header;
  std::vector<std::uint8_t> headerData, palette, transparency;
  PngChunkHead firstImageData;
};

bool ReadSignature(BufferedReader& reader) {
  std::array<std::uint8_t, kSignature.size()> bytes{};
  return reader.ReadExactly(bytes) && bytes == kSignature;
}

// Keeps a chunk the decoder needs, passes over any other; false refuses the file.
bool TakeChunk(BufferedReader& reader, const PngChunkHead& head, Prelude& prelude, int& others) {
  const std::string_view type = head.Type();
  if (type == "PLTE") {
    if (!prelude.palette.empty() || head.length > kLargestPalette || head.length % 3 != 0) return false;
    auto data = ReadCheckedData(reader, head);
    if (!data || data->empty()) return false;
    if (prelude.header.HasColour()) prelude.palette = std::move(*data);
    return true;
  }
  if (type == "tRNS" && prelude.transparency.empty() && head.length <= kLargestTransparency) {
    // A damaged transparency is dropped, as decoders drop it.
    if (auto data = ReadCheckedData(reader, head)) prelude.transparency = std::move(*data);
    return true;
  }
  if (head.IsCritical() || ++others > kMostOtherChunks) return false;
  return SkipChunk(reader, head);
}

std::optional<Prelude> ReadPrelude(BufferedReader& reader, const PictureLimits& limits) {
  if (!ReadSignature(reader)) return std::nullopt;
  const auto first = ReadChunkHead(reader);
  if (!first || first->Type() != "IHDR" || first->length != 13) return std::nullopt;
  auto headerData = ReadCheckedData(reader, *first);
  if (!headerData) return std::nullopt;
  const auto header = ReadPngHeader(*headerData, limits);
  if (!header) return std::nullopt;
  Prelude prelude{*header, std::move(*headerData), {}, {}, {}};
  int others = 0;
  for (;;) {
    const auto head = ReadChunkHead(reader);
    if (!head) return std::nullopt;
    if (head->Type() == "IDAT") {
      prelude.firstImageData = *head;
      break;
    }
    if (!TakeChunk(reader, *head, prelude, others)) return std::nullopt;
  }
  if (prelude.header.HasPalette() && prelude.palette.empty()) return std::nullopt;
  return prelude;
}

// Deflate's worst case stays a little above the data it holds; some
// encoders' fixed codes make a noisy picture an eighth larger.
std::uint64_t MostImageDataFor(std::uint64_t rowBytes) { return rowBytes + rowBytes / 4 + (64 << 10); }

std::size_t ChunkSize(std::size_t dataBytes) { return kPngChunkFraming + dataBytes; }

std::size_t FileSize(const Prelude& prelude, std::uint64_t rowBytes) {
  const std::uint64_t blocks = (rowBytes + kStoredBlock - 1) / kStoredBlock;
  std::size_t size = kSignature.size() + ChunkSize(prelude.headerData.size());
  if (!prelude.palette.empty()) size += ChunkSize(prelude.palette.size());
  if (!prelude.transparency.empty()) size += ChunkSize(prelude.transparency.size());
  size += ChunkSize(kZlibHead.size()) + blocks * ChunkSize(kStoredBlockHead) + rowBytes;
  return size + ChunkSize(4) + ChunkSize(0);  // the Adler-32, the end
}

// Writes chunks one after another into the file's bytes.
class ChunkWriter {
 public:
  explicit ChunkWriter(std::span<std::uint8_t> file) : file_(file) {}

  void Put(std::span<const std::uint8_t> bytes) {
    std::copy(bytes.begin(), bytes.end(), file_.begin() + static_cast<std::ptrdiff_t>(at_));
    at_ += bytes.size();
  }
  void PutBigEndian(std::uint32_t value) {
    const std::array<std::uint8_t, 4> bytes{static_cast<std::uint8_t>(value >> 24), static_cast<std::uint8_t>(value >> 16),
                                            static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)};
    Put(bytes);
  }
  void Begin(const char* type, std::size_t length) {
    PutBigEndian(static_cast<std::uint32_t>(length));
    typeAt_ = at_;
    Put({reinterpret_cast<const std::uint8_t*>(type), 4});
  }
  // Room for `count` bytes that the caller fills.
  std::span<std::uint8_t> Reserve(std::size_t count) {
    const auto room = file_.subspan(at_, count);
    at_ += count;
    return room;
  }
  void End() {
    const auto typed = file_.subspan(typeAt_, at_ - typeAt_);
    PutBigEndian(static_cast<std::uint32_t>(::crc32(0, typed.data(), static_cast<uInt>(typed.size()))));
  }
  void Chunk(const char* type, std::span<const std::uint8_t> data) {
    Begin(type, data.size());
    Put(data);
    End();
  }

 private:
  std::span<std::uint8_t> file_;
  std::size_t at_ = 0, typeAt_ = 0;
};

// zlib's inflate over the image data, into the room it is given.
class Inflater {
 public:
  explicit Inflater(PngImageData& data) : data_(data) { ok_ = inflateInit(&stream_) == Z_OK; }
  ~Inflater() {
    if (ok_) inflateEnd(&stream_);
  }
  Inflater(const Inflater&) = delete;
  Inflater& operator=(const Inflater&) = delete;

  // Fills the room; false when the stream ends first, is broken or the
  // image data ends.
  bool Fill(std::span<std::uint8_t> room) {
    stream_.next_out = room.data();
    stream_.avail_out = static_cast<uInt>(room.size());
    while (ok_ && stream_.avail_out > 0 && !ended_) Step();
    return ok_ && stream_.avail_out == 0;
  }
  // After the rows: the stream ends there (its Adler-32 agreeing) or runs on.
  bool EndsOrRunsOn() {
    if (ended_) return true;
    std::uint8_t past = 0;
    return Fill({&past, 1}) || (ok_ && ended_);
  }
  bool Ended() const { return ended_; }
  std::uint32_t Adler() const { return static_cast<std::uint32_t>(stream_.adler); }

 private:
  void Step() {
    if (stream_.avail_in == 0) {
      const std::span<const std::uint8_t> piece = data_.Next();
      if (piece.empty()) {
        ok_ = false;
        return;
      }
      stream_.next_in = const_cast<Bytef*>(piece.data());
      stream_.avail_in = static_cast<uInt>(piece.size());
    }
    const int result = inflate(&stream_, Z_NO_FLUSH);
    ended_ = result == Z_STREAM_END;
    ok_ = ended_ || result == Z_OK || result == Z_BUF_ERROR;
  }

  PngImageData& data_;
  z_stream stream_{};
  bool ok_ = false, ended_ = false;
};

// The rows, inflated straight into stored blocks, one IDAT chunk each;
// nothing when the image data does not give them.
bool WriteRows(ChunkWriter& writer, Inflater& inflater, std::uint64_t rowBytes) {
  writer.Chunk("IDAT", kZlibHead);
  for (std::uint64_t done = 0; done < rowBytes;) {
    const std::size_t length = static_cast<std::size_t>(std::min<std::uint64_t>(kStoredBlock, rowBytes - done));
    done += length;
    const std::uint8_t last = done == rowBytes ? 1 : 0;
    writer.Begin("IDAT", kStoredBlockHead + length);
    writer.Put(std::array<std::uint8_t, kStoredBlockHead>{
        last, static_cast<std::uint8_t>(length), static_cast<std::uint8_t>(length >> 8),
        static_cast<std::uint8_t>(~length), static_cast<std::uint8_t>(~length >> 8)});
    if (!inflater.Fill(writer.Reserve(length))) return false;
    writer.End();
  }
  return true;
}

}  // namespace

std::optional<PngToDecode> ReadPngToDecode(ByteSource& file, const PictureLimits& limits) {
  BufferedReader reader(file);
  const std::optional<Prelude> prelude = ReadPrelude(reader, limits);
  if (!prelude) return std::nullopt;
  const std::uint64_t rowBytes = RowBytes(prelude->header);
  PngToDecode result(prelude->header, FileSize(*prelude, rowBytes));
  ChunkWriter writer(result.Bytes());
  writer.Put(kSignature);
  writer.Chunk("IHDR", prelude->headerData);
  if (!prelude->palette.empty()) writer.Chunk("PLTE", prelude->palette);
  if (!prelude->transparency.empty()) writer.Chunk("tRNS", prelude->transparency);

  PngImageData imageData(reader, prelude->firstImageData, MostImageDataFor(rowBytes));
  Inflater inflater(imageData);
  if (!WriteRows(writer, inflater, rowBytes)) return std::nullopt;
  // The check of the rows alone, before anything past them is inflated.
  const std::uint32_t adler = inflater.Adler();
  if (!inflater.EndsOrRunsOn() || !imageData.CheckRestOfChunk()) return std::nullopt;
  writer.Begin("IDAT", 4);
  writer.PutBigEndian(adler);
  writer.End();
  writer.Chunk("IEND", {});
  return result;
}

}  // namespace framework
