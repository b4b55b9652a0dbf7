#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "framework/files/byte_source.h"

namespace test_support {

// A file held in memory, or a virtual one: its first bytes, then a pattern
// over and over, made only as it is read, so that a test can hand the core
// a file of hundreds of megabytes that takes no room. It counts what was
// read and what was passed over.
class CountingSource : public framework::ByteSource {
 public:
  explicit CountingSource(std::vector<std::uint8_t> start, std::vector<std::uint8_t> pattern = {},
                          std::uint64_t repeats = 0)
      : start_(std::move(start)), pattern_(std::move(pattern)), size_(start_.size() + pattern_.size() * repeats) {}

  std::size_t Read(std::span<std::uint8_t> into) override {
    std::size_t count = 0;
    for (; count < into.size() && at_ < size_; ++count, ++at_) into[count] = ByteAt(at_);
    read_ += count;
    return count;
  }
  bool Skip(std::uint64_t count) override {
    if (count > size_ - at_) return false;
    at_ += count;
    skipped_ += count;
    return true;
  }

  std::uint64_t Size() const { return size_; }
  std::uint64_t BytesRead() const { return read_; }
  std::uint64_t BytesSkipped() const { return skipped_; }

 private:
  std::uint8_t ByteAt(std::uint64_t at) const {
    return at < start_.size() ? start_[at] : pattern_[(at - start_.size()) % pattern_.size()];
  }

  std::vector<std::uint8_t> start_, pattern_;
  std::uint64_t size_, at_ = 0, read_ = 0, skipped_ = 0;
};

}  // namespace test_support
