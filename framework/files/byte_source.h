#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace framework {

// A file read once from its start: the core walks it through this, the
// backend opens it.
class ByteSource {
 public:
  virtual ~ByteSource() = default;

  // Fills `into` from where the last read or skip ended; fewer bytes only at
  // the file's end (or a failure to read, which ends the file as well).
  virtual std::size_t Read(std::span<std::uint8_t> into) = 0;
  // Moves past `count` bytes without reading them; false when the file ends
  // before.
  virtual bool Skip(std::uint64_t count) = 0;
};

}  // namespace framework
