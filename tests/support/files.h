#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace test_support {

// A new, empty folder of its own, removed with everything in it at the end.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // The native path, in UTF-8, of a file of that name (UTF-8) in the folder.
  std::string File(std::string_view name) const;

 private:
  std::filesystem::path path_;
};

// Writes the bytes to the file, replacing it.
void WriteBytes(const std::string& path, std::string_view bytes);

// Writes a PNG file of the size in one opaque colour (0xRRGGBB), written by
// the framework itself; with a second colour, the left (or, for a picture
// higher than wide, the top) half is the first colour and the rest the second.
void WritePng(const std::string& path, int width, int height, std::uint32_t rgb);
void WriteHalvedPng(const std::string& path, int width, int height, std::uint32_t firstRgb, std::uint32_t restRgb);

}  // namespace test_support
