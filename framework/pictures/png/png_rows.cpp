#include "framework/pictures/png/png_rows.h"

#include <zlib.h>

#include <algorithm>
#include <optional>

namespace framework {
namespace {

constexpr std::size_t kLargestStep = 256 * 1024;
constexpr int kUnusedBits = 7, kAtBlockBoundary = 128;

// zlib's inflate, stopping at every block boundary so that the last one
// before the end of the rows is known.
class BlockInflater {
 public:
  explicit BlockInflater(const std::function<std::span<const std::uint8_t>()>& nextPiece) : nextPiece_(nextPiece) {
    ok_ = initialized_ = inflateInit(&stream_) == Z_OK;
  }
  ~BlockInflater() {
    if (initialized_) inflateEnd(&stream_);
  }
  BlockInflater(const BlockInflater&) = delete;
  BlockInflater& operator=(const BlockInflater&) = delete;

  // Inflates into the room until it is full, the stream ends or a block
  // ends; how many bytes it gave, or nothing when it cannot go on.
  std::optional<std::size_t> Step(std::span<std::uint8_t> room) {
    stream_.next_out = room.data();
    stream_.avail_out = static_cast<uInt>(room.size());
    if (!ok_ || ended_) return std::nullopt;
    if (stream_.avail_in == 0 && !TakePiece()) return std::nullopt;
    const int result = inflate(&stream_, Z_BLOCK);
    ended_ = result == Z_STREAM_END;
    ok_ = result == Z_OK || result == Z_BUF_ERROR;
    if (!ok_ && !ended_) return std::nullopt;
    return room.size() - stream_.avail_out;
  }
  bool Ended() const { return ended_; }
  bool AtBlockBoundary() const { return !ended_ && (stream_.data_type & kAtBlockBoundary) != 0; }
  const std::uint8_t* NextByte() const { return stream_.next_in; }
  int UnusedBits() const { return stream_.data_type & kUnusedBits; }
  std::uint32_t Adler() const { return static_cast<std::uint32_t>(stream_.adler); }

 private:
  bool TakePiece() {
    const std::span<const std::uint8_t> piece = nextPiece_();
    stream_.next_in = const_cast<Bytef*>(piece.data());
    stream_.avail_in = static_cast<uInt>(piece.size());
    return !piece.empty();
  }

  const std::function<std::span<const std::uint8_t>()>& nextPiece_;
  z_stream stream_{};
  bool initialized_ = false, ok_ = false, ended_ = false;
};

// One byte past the rows: the stream ends (its Adler-32 agreeing), gives
// more or fails.
PastTheRows Past(BlockInflater& inflater) {
  std::uint8_t past = 0;
  while (!inflater.Ended()) {
    const std::optional<std::size_t> gave = inflater.Step({&past, 1});
    if (!gave) return inflater.Ended() ? PastTheRows::EndsThere : PastTheRows::Refused;
    if (*gave == 1) return PastTheRows::RunsOn;
  }
  return PastTheRows::EndsThere;
}

}  // namespace

InflatedRows InflateRows(const std::function<std::span<const std::uint8_t>()>& nextPiece, std::uint64_t rowBytes) {
  InflatedRows rows;
  BlockInflater inflater(nextPiece);
  PngBytes& inBlock = rows.rowsInLastBlock;
  for (std::uint64_t done = 0; done < rowBytes || inflater.AtBlockBoundary();) {
    if (inflater.AtBlockBoundary()) {
      // The bits the block before left in the last byte taken.
      const int unused = inflater.UnusedBits();
      rows.lastBlockByte = inflater.NextByte() - (unused > 0 ? 1 : 0);
      rows.bitsBefore = unused > 0 ? 8 - unused : 0;
      inBlock.clear();
      if (done == rowBytes) break;
    }
    const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(kLargestStep, rowBytes - done));
    const std::size_t had = inBlock.size();
    inBlock.resize(had + want);
    const std::optional<std::size_t> gave = inflater.Step(std::span(inBlock).subspan(had));
    if (!gave || (inflater.Ended() && done + *gave < rowBytes)) return rows;
    inBlock.resize(had + *gave);
    done += *gave;
  }
  rows.adler = inflater.Adler();
  rows.past = Past(inflater);
  return rows;
}

}  // namespace framework
