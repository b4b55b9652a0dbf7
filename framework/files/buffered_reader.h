#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "framework/files/byte_source.h"

namespace framework {

// Reads a byte source in large pieces, so that a walk through many small
// records costs few reads of the file.
class BufferedReader {
 public:
  explicit BufferedReader(ByteSource& source);

  // Exactly into.size() bytes; false when the file ends first.
  bool ReadExactly(std::span<std::uint8_t> into);
  // The next bytes, at most `most` of them, valid until the next call;
  // empty only at the file's end.
  std::span<const std::uint8_t> Next(std::size_t most);
  // False when the file ends before `count` bytes.
  bool Skip(std::uint64_t count);

 private:
  ByteSource& source_;
  std::vector<std::uint8_t> buffer_;
  std::size_t begin_ = 0, end_ = 0;
};

}  // namespace framework
