#pragma once

#include <cstdint>

namespace framework {

// A 32-bit number as PNG and other network-order formats store it.
inline std::uint32_t BigEndian32(const std::uint8_t* bytes) {
  return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

}  // namespace framework
