#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace framework {

// A zlib stream (RFC 1950, deflate of RFC 1951) inflated to at most `limit`
// bytes. The work is bounded by the limit and the stream's length: however
// far the stream runs on, no more than limit + 1 bytes are ever produced.
struct Inflated {
  enum class Ending {
    StreamEnded,  // the whole stream gave `bytes`
    RunsOn,       // the stream holds more than the limit; `bytes` are its first `limit`
    Broken,       // the stream is cut short or malformed after `bytes`
  };
  std::vector<std::uint8_t> bytes;
  Ending ending;
};
Inflated InflateAtMost(std::span<const std::uint8_t> zlibStream, std::size_t limit);

}  // namespace framework
