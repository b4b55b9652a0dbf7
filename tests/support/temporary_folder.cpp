/*
 * Makes a folder with a unique name under the system's temporary folder and removes it, with
 * everything in it, when the object goes. Names given and returned are UTF-8 and are converted to
 * and from native paths.
 */
#include "tests/support/temporary_folder.h"

#include <random>
#include <stdexcept>
#include <system_error>

#include "framework/object/utf8_path.h"

namespace test_support {
namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder(std::string_view name) {
  std::random_device random;
  // A random number follows the name; create_directory returns false when the name is taken, so up
  // to 100 names are tried before giving up.
  for (int attempt = 0; attempt < 100; ++attempt) {
    path_ = fs::temp_directory_path() / framework::PathFromUtf8(std::string(name) + "-" + std::to_string(random()));
    if (fs::create_directory(path_)) return;
  }
  throw std::runtime_error("no temporary folder could be made");
}

// Write rights come back first: a folder or file a test made read-only
// could not be removed.
TemporaryFolder::~TemporaryFolder() {
  // Errors are ignored throughout, so the destructor never throws; an entry that cannot be reached
  // is simply left behind.
  std::error_code ignored;
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
  for (const auto& entry : fs::recursive_directory_iterator(path_, ignored))
    fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
  fs::remove_all(path_, ignored);
}

std::string TemporaryFolder::File(std::string_view name) const {
  return framework::Utf8FromPath(path_ / framework::PathFromUtf8(name));
}

std::vector<fs::path> TemporaryFolder::Entries() const {
  std::vector<fs::path> names;
  // Only names, not full paths, are collected, so tests can compare them with plain file names.
  for (const auto& entry : fs::directory_iterator(path_)) names.push_back(entry.path().filename());
  return names;
}

}  // namespace test_support
