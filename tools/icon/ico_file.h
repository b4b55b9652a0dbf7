#pragma once

#include <cstdint>
#include <vector>

#include "icon_image.h"

namespace prismelle::tools {

struct EncodedIconImage {
  IconImageFormat format;
  std::vector<std::uint8_t> bytes;
};

// An .ico file: the icon directory followed by the images in the same order.
std::vector<std::uint8_t> BuildIcoFile(const std::vector<EncodedIconImage>& images);

}  // namespace prismelle::tools
