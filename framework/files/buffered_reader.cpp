/*
 * Reads a ByteSource through a 64 KiB buffer whose unread bytes lie between begin_ and end_. Next
 * refills the buffer only once it is used up; ReadExactly drains buffered bytes first and sends a
 * read at least a buffer long straight to the source; Skip uses up buffered bytes before asking
 * the source to skip the rest.
 */
#include "framework/files/buffered_reader.h"

#include <algorithm>

namespace framework {

namespace {
constexpr std::size_t kBufferBytes = 64 * 1024;
}  // namespace

BufferedReader::BufferedReader(ByteSource& source) : source_(source), buffer_(kBufferBytes) {}

bool BufferedReader::ReadExactly(std::span<std::uint8_t> into) {
  while (!into.empty()) {
    // Only with an empty buffer, so bytes still buffered are never overtaken.
    if (begin_ == end_ && into.size() >= buffer_.size()) {
      // A large read goes straight where it is wanted.
      const std::size_t count = source_.Read(into);
      // The source gives 0 only at the file's end.
      if (count == 0) return false;
      into = into.subspan(count);
      continue;
    }
    const std::span<const std::uint8_t> piece = Next(into.size());
    if (piece.empty()) return false;
    std::copy(piece.begin(), piece.end(), into.begin());
    into = into.subspan(piece.size());
  }
  return true;
}

std::span<const std::uint8_t> BufferedReader::Next(std::size_t most) {
  if (begin_ == end_) {
    begin_ = 0;
    // A short read leaves end_ below the buffer's size; 0 leaves the buffer empty and Next returns
    // empty.
    end_ = source_.Read(buffer_);
  }
  const std::size_t count = std::min(most, end_ - begin_);
  const std::span<const std::uint8_t> piece = std::span(buffer_).subspan(begin_, count);
  begin_ += count;
  return piece;
}

bool BufferedReader::Skip(std::uint64_t count) {
  const std::size_t held = end_ - begin_;
  if (count <= held) {
    begin_ += static_cast<std::size_t>(count);
    return true;
  }
  // The held bytes count toward the skip: with 10 held and count 25 the source skips 15.
  begin_ = end_ = 0;
  return source_.Skip(count - held);
}

}  // namespace framework
