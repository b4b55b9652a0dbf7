#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/win32/pixel_image.h"

namespace framework::win32 {

// Reads a picture file through the Windows imaging components. The size the
// file states is read and checked against the limits before anything is
// decoded, so a huge picture cannot exhaust memory. A missing, unreadable,
// corrupt or oversized file gives nothing.
std::optional<PixelImage> ReadPictureFile(const std::string& utf8Path, const PictureLimits& limits);

// The picture as the bytes of a PNG file at the encoder's default settings;
// IOException when it cannot be encoded.
std::vector<std::uint8_t> EncodePng(const PixelView& picture);

}  // namespace framework::win32
