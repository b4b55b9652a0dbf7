/*
 * Reads a PNG's stated width and height from its first 24 bytes without decoding it: the signature
 * must match, the chunk type at offset 12 must be the header chunk's, and the big-endian 32-bit
 * values at offsets 16 and 20 are the size.
 */
#include "framework/win32/png_header.h"

#include <algorithm>
#include <array>

namespace framework::win32 {
namespace {

constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::array<std::uint8_t, 4> kHeaderChunk{'I', 'H', 'D', 'R'};

std::uint32_t BigEndian32(std::span<const std::uint8_t> bytes) {
  return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

}  // namespace

std::optional<PictureSize> PngSizeFromHeader(std::span<const std::uint8_t> firstBytes) {
  if (firstBytes.size() < kPngHeaderBytes) return std::nullopt;
  if (!std::equal(kSignature.begin(), kSignature.end(), firstBytes.begin())) return std::nullopt;
  if (!std::equal(kHeaderChunk.begin(), kHeaderChunk.end(), firstBytes.begin() + 12)) return std::nullopt;
  return PictureSize{BigEndian32(firstBytes.subspan(16, 4)), BigEndian32(firstBytes.subspan(20, 4))};
}

}  // namespace framework::win32
