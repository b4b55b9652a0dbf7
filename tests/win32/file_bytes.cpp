/*
 * Reads a whole file into bytes and writes bytes to a file, both in binary mode so that no line
 * ends are translated.
 */
#include "tests/win32/file_bytes.h"

#include <fstream>
#include <iterator>

namespace win32_tests {

std::vector<unsigned char> ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // A file that cannot be opened gives an empty vector.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& file, const std::vector<unsigned char>& bytes) {
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace win32_tests
