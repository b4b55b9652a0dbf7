#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "framework/win32/pixel_image.h"

namespace framework::win32 {

// Decodes a PNG file's bytes through the Windows imaging components; nothing
// when they refuse it or it is not of the size given.
std::optional<PixelImage> DecodePng(std::span<const std::uint8_t> file, int width, int height);

// The picture as the bytes of a PNG file at the encoder's default settings;
// IOException when it cannot be encoded.
std::vector<std::uint8_t> EncodePng(const PixelView& picture);

}  // namespace framework::win32
