#include "framework/pictures/png/png_to_decode.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <vector>

#include "framework/files/buffered_reader.h"
#include "framework/pictures/png/big_endian.h"
#include "framework/pictures/png/png_chunks.h"
#include "framework/pictures/png/png_rows.h"

namespace framework {
namespace {

constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::size_t kLargestPalette = 3 * 256, kLargestTransparency = 256;
// A real picture has a handful of chunks besides its own; a file that has
// more before its image data is not one.
constexpr int kMostOtherChunks = 1000;
// The largest block deflate stores uncompressed, and its head.
constexpr std::size_t kStoredBlock = 65535;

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

std::size_t PreludeSize(const Prelude& prelude) {
  std::size_t size = kSignature.size() + ChunkSize(prelude.headerData.size());
  if (!prelude.palette.empty()) size += ChunkSize(prelude.palette.size());
  if (!prelude.transparency.empty()) size += ChunkSize(prelude.transparency.size());
  return size;
}

void PutBigEndian(PngBytes& file, std::uint32_t value) {
  const std::array<std::uint8_t, 4> bytes = BigEndianBytes(value);
  file.insert(file.end(), bytes.begin(), bytes.end());
}

// Chunks one after another on the file's end.
class ChunkWriter {
 public:
  explicit ChunkWriter(PngBytes& file) : file_(file) {}

  void Begin(const char* type, std::size_t length) {
    PutBigEndian(file_, static_cast<std::uint32_t>(length));
    typeAt_ = file_.size();
    file_.insert(file_.end(), type, type + 4);
  }
  void Put(std::span<const std::uint8_t> bytes) { file_.insert(file_.end(), bytes.begin(), bytes.end()); }
  void End() {
    const auto typed = std::span(file_).subspan(typeAt_);
    PutBigEndian(file_, static_cast<std::uint32_t>(::crc32(0, typed.data(), static_cast<uInt>(typed.size()))));
  }
  void Chunk(const char* type, std::span<const std::uint8_t> data) {
    Begin(type, data.size());
    Put(data);
    End();
  }

 private:
  PngBytes& file_;
  std::size_t typeAt_ = 0;
};

// The signature and the chunks in front of the image data, with room for
// `more` bytes after them.
PngBytes Start(const Prelude& prelude, std::uint64_t more) {
  PngBytes file;
  file.reserve(PreludeSize(prelude) + static_cast<std::size_t>(more) + ChunkSize(0));
  ChunkWriter writer(file);
  writer.Put(kSignature);
  writer.Chunk("IHDR", prelude.headerData);
  if (!prelude.palette.empty()) writer.Chunk("PLTE", prelude.palette);
  if (!prelude.transparency.empty()) writer.Chunk("tRNS", prelude.transparency);
  return file;
}

// Writes a zlib stream into IDAT chunks on the file's end.
class ImageDataWriter {
 public:
  explicit ImageDataWriter(PngBytes& file) : writer_(file), file_(file) {}

  void Put(std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
      if (inChunk_ == kLargestChunk) Close();
      if (!open_) Open();
      const std::size_t count = std::min(bytes.size(), kLargestChunk - inChunk_);
      writer_.Put(bytes.first(count));
      inChunk_ += count;
      bytes = bytes.subspan(count);
    }
  }
  void Close() {
    if (!open_) return;
    const std::array<std::uint8_t, 4> length = BigEndianBytes(static_cast<std::uint32_t>(inChunk_));
    std::copy(length.begin(), length.end(), file_.end() - static_cast<std::ptrdiff_t>(inChunk_ + 8));
    writer_.End();
    open_ = false;
  }

 private:
  static constexpr std::size_t kLargestChunk = 1 << 20;
  void Open() {
    writer_.Begin("IDAT", 0);  // the length is set on closing
    open_ = true;
    inChunk_ = 0;
  }

  ChunkWriter writer_;
  PngBytes& file_;
  std::size_t inChunk_ = 0;
  bool open_ = false;
};

// The compressed data before `end`, over the chunks' data in order.
void PutDataBefore(ImageDataWriter& writer, const std::vector<std::span<const std::uint8_t>>& data,
                   const std::uint8_t* end) {
  for (const std::span<const std::uint8_t> piece : data) {
    if (end >= piece.data() && end <= piece.data() + piece.size()) {
      writer.Put(piece.first(static_cast<std::size_t>(end - piece.data())));
      return;
    }
    writer.Put(piece);
  }
}

// The rest of the rows as stored blocks, the first beginning `bitsBefore`
// bits into `sharedByte`, whose lower bits end the block before.
void PutStoredBlocks(ImageDataWriter& writer, std::uint8_t sharedByte, int bitsBefore,
                     std::span<const std::uint8_t> rows) {
  bool first = true;
  do {
    const std::size_t length = std::min(kStoredBlock, rows.size());
    const unsigned last = length == rows.size() ? 1 : 0;  // and the type, 00: stored
    if (first && bitsBefore > 0) {
      const unsigned bits = (sharedByte & ((1u << bitsBefore) - 1)) | last << bitsBefore;
      writer.Put(std::array<std::uint8_t, 1>{static_cast<std::uint8_t>(bits)});
      // The block head's three bits may spill into a byte of their own.
      if (bitsBefore > 5) writer.Put(std::array<std::uint8_t, 1>{static_cast<std::uint8_t>(bits >> 8)});
    } else {
      writer.Put(std::array<std::uint8_t, 1>{static_cast<std::uint8_t>(last)});
    }
    writer.Put(std::array<std::uint8_t, 4>{static_cast<std::uint8_t>(length), static_cast<std::uint8_t>(length >> 8),
                                           static_cast<std::uint8_t>(~length), static_cast<std::uint8_t>(~length >> 8)});
    writer.Put(rows.first(length));
    rows = rows.subspan(length);
    first = false;
  } while (!rows.empty());
}

// A stream that runs on, cut where the block in which the rows end begins:
// the blocks before as they were, then the rest of the rows stored, then
// the rows' Adler-32.
PngBytes CutAtTheRows(const Prelude& prelude, const std::vector<std::span<const std::uint8_t>>& data,
                      const InflatedRows& rows) {
  PngBytes file = Start(prelude, 0);
  ImageDataWriter writer(file);
  PutDataBefore(writer, data, rows.lastBlockByte);
  PutStoredBlocks(writer, rows.bitsBefore > 0 ? *rows.lastBlockByte : 0, rows.bitsBefore, rows.rowsInLastBlock);
  writer.Put(BigEndianBytes(rows.adler));
  writer.Close();
  return file;
}

void PutEnd(PngBytes& file) { ChunkWriter(file).Chunk("IEND", {}); }

}  // namespace

std::optional<PngToDecode> ReadPngToDecode(ByteSource& source, const PictureLimits& limits) {
  BufferedReader reader(source);
  const std::optional<Prelude> prelude = ReadPrelude(reader, limits);
  if (!prelude) return std::nullopt;
  const std::uint64_t rowBytes = RowBytes(prelude->header), mostImageData = MostImageDataFor(rowBytes);
  PngBytes file = Start(*prelude, mostImageData);
  PngImageData imageData(reader, file, prelude->firstImageData, mostImageData);
  const InflatedRows rows = InflateRows([&imageData] { return imageData.Next(); }, rowBytes);
  if (rows.past == PastTheRows::Refused) return std::nullopt;
  const PngImageData::Rest rest = imageData.ReadRestOfChunk();
  if (rest == PngImageData::Rest::FileEnded) return std::nullopt;
  const bool handedOnAsItIs = rows.past == PastTheRows::EndsThere && rest == PngImageData::Rest::Read;
  if (!handedOnAsItIs) {
    if (!imageData.SumsAgree()) return std::nullopt;
    file = CutAtTheRows(*prelude, imageData.Data(), rows);
  }
  PutEnd(file);
  return PngToDecode(prelude->header, std::move(file));
}

}  // namespace framework
