/*
 * Creates a uniquely named folder under the system temporary directory for one test, deletes it
 * with its contents on destruction, and moves whole files to and from byte vectors.
 */
#include "temporary_folder.h"

#include "framework/win32/win32_api.h"

#include <atomic>
#include <fstream>
#include <iterator>

#include "framework/utf8_path.h"

namespace win32_tests {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() {
  // Shared by all folders in the process; together with the process id it keeps names distinct
  // within a run and across test processes running at once.
  static std::atomic<int> counter{0};
  path_ = fs::temp_directory_path() / (L"prismelle été ✓ " + std::to_wstring(GetCurrentProcessId()) + L"-" +
                                       std::to_wstring(++counter));
  fs::create_directories(path_);
}

TemporaryFolder::~TemporaryFolder() {
  // The error_code overloads keep the destructor from throwing; clearing attributes first lets
  // remove_all delete files a test made read-only.
  std::error_code ignored;
  for (const auto& entry : fs::recursive_directory_iterator(path_, ignored))
    SetFileAttributesW(entry.path().c_str(), FILE_ATTRIBUTE_NORMAL);
  fs::remove_all(path_, ignored);
}

std::string TemporaryFolder::Utf8(const std::wstring& fileName) const {
  return framework::Utf8FromPath(path_ / fileName);
}

std::vector<std::wstring> TemporaryFolder::Entries() const {
  std::vector<std::wstring> names;
  for (const auto& entry : fs::directory_iterator(path_)) names.push_back(entry.path().filename().wstring());
  return names;
}

std::vector<unsigned char> ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, const std::vector<unsigned char>& bytes) {
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace win32_tests
