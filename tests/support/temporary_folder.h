#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace test_support {

// A folder name beyond ASCII, for the tests of how paths reach the system.
inline constexpr std::string_view kNameBeyondAscii = "prismelle \u00E9t\u00E9 \u2713";

// A new, empty folder of its own under the system's temporary folder, named
// after the name given (UTF-8) and a number, removed with everything in it
// at the end, whatever rights a test took from it or its files.
class TemporaryFolder {
 public:
  explicit TemporaryFolder(std::string_view name = "prismelle-test");
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // The native path, in UTF-8, of a file of that name (UTF-8) in the folder.
  std::string File(std::string_view name) const;
  // Everything in the folder, by name.
  std::vector<std::filesystem::path> Entries() const;

 private:
  std::filesystem::path path_;
};

}  // namespace test_support
