#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace win32_tests {

// A fresh folder with a non-ASCII name under the system's temporary folder,
// removed with everything in it at the end of the test.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // The UTF-8 path of a file in the folder.
  std::string Utf8(const std::wstring& fileName) const;
  // The names of everything in the folder.
  std::vector<std::wstring> Entries() const;

 private:
  std::filesystem::path path_;
};

std::vector<unsigned char> ReadBytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, const std::vector<unsigned char>& bytes);

}  // namespace win32_tests
