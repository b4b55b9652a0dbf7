#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/png_builder.h"

namespace test_support {

// One pixel of 16 bits per channel.
struct DeepColour {
  std::uint16_t red, green, blue, alpha;
};

// Writes a PNG of 16 bits per channel (RGBA) of one colour, composed here
// byte by byte rather than by any picture library: the framework decodes
// such a file to twice the memory per pixel of its own pictures. The image
// data compresses to a few hundred bytes a row, so even 16 megapixels make
// a small file.
void WriteDeepPng(const std::string& path, std::uint32_t width, std::uint32_t height, DeepColour colour);

// Writes an opaque PNG of 8 bits per channel of one colour (0xRRGGBB), made
// the same way, whose compressed image data runs on past its last row with
// `runOn` bytes more: a decoder that inflates the whole stream works for as
// long as those bytes take, however small the picture.
void WriteRunOnPng(const std::string& path, std::uint32_t width, std::uint32_t height, std::uint32_t rgb,
                   std::uint64_t runOn);

// The bytes of those files; a deep one may run on too.
Bytes DeepPng(std::uint32_t width, std::uint32_t height, DeepColour colour, std::uint64_t runOn);
Bytes RunOnPng(std::uint32_t width, std::uint32_t height, std::uint32_t rgb, std::uint64_t runOn);

}  // namespace test_support
