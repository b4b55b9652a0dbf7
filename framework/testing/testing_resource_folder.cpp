#include "framework/pictures/picture_files.h"
#include "framework/testing/testing.h"

namespace framework {
namespace {

std::string& ChosenFolder() {
  static std::string folder;
  return folder;
}

}  // namespace

// A test program's picture files are where its test at hand put them.
std::string ApplicationResourceFolder() {
  return ChosenFolder().empty() ? ExecutableFolder() : ChosenFolder();
}

void testing::UseApplicationResourceFolder(const std::string& folder) { ChosenFolder() = folder; }

}  // namespace framework
