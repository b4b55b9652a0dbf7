#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tests/support/temporary_folder.h"

namespace test_support {

// Writes the bytes to the file, replacing it.
void WriteBytes(const std::string& path, std::string_view bytes);

// Writes a PNG file of the size in one opaque colour (0xRRGGBB), written by
// the framework itself; with a second colour, the left (or, for a picture
// higher than wide, the top) half is the first colour and the rest the second.
void WritePng(const std::string& path, int width, int height, std::uint32_t rgb);
void WriteHalvedPng(const std::string& path, int width, int height, std::uint32_t firstRgb, std::uint32_t restRgb);

}  // namespace test_support
