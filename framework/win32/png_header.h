#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace framework::win32 {

struct PictureSize {
  std::int64_t width;
  std::int64_t height;
};

// The size a PNG file's header states, read from its first bytes (the
// signature and the IHDR chunk); nothing when they are not a PNG header.
std::optional<PictureSize> PngSizeFromHeader(std::span<const std::uint8_t> firstBytes);
inline constexpr std::size_t kPngHeaderBytes = 24;

}  // namespace framework::win32
