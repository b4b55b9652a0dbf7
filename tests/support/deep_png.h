#pragma once

#include <cstdint>
#include <string>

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

}  // namespace test_support
