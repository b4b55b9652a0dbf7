// The Windows executable as Windows sees it: a 64-bit GUI program that starts
// through the wide-character entry, needs no DLL but the system's own, and
// carries the finished resources unchanged and no debugging sections.
//
//   windows_executable_tests EXECUTABLE FINISHED.res [GoogleTest options]
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <iostream>
#include <set>
#include <tuple>

#include "pe_reader.h"
#include "res_reader.h"

namespace resources_test {
namespace {

std::string executablePath;
std::string resPath;

const PeImage& Executable() {
  static const PeImage image = ReadPeImage(ReadWholeFile(executablePath));
  return image;
}

std::string Lowercase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

TEST(WindowsExecutable, IsA64BitGuiProgram) {
  EXPECT_EQ(Executable().machine, kMachineX64);
  EXPECT_EQ(Executable().optionalHeaderMagic, kPe32PlusMagic);
  EXPECT_EQ(Executable().subsystem, kSubsystemWindowsGui);
}

// The C and C++ run time and the thread library are linked in: a DLL of the
// compiler's (libstdc++-6, libgcc_s_seh-1, libwinpthread-1) would have to ship
// beside the program.
TEST(WindowsExecutable, ImportsOnlyTheSystemsOwnDlls) {
  const std::set<std::string> systemDlls = {
      "advapi32.dll", "comctl32.dll", "comdlg32.dll", "dwmapi.dll",   "gdi32.dll",
      "kernel32.dll", "msimg32.dll",  "msvcrt.dll",   "ole32.dll",    "oleaut32.dll",
      "shcore.dll",   "shell32.dll",  "shlwapi.dll",  "user32.dll",   "uxtheme.dll",
      "windowscodecs.dll"};
  ASSERT_FALSE(Executable().imports.empty());
  for (const auto& [dll, functions] : Executable().imports) {
    EXPECT_TRUE(systemDlls.count(Lowercase(dll))) << dll << " is not part of Windows";
  }
}

TEST(WindowsExecutable, StartsThroughTheWideCharacterEntry) {
  const auto runtime = Executable().imports.find("msvcrt.dll");
  ASSERT_NE(runtime, Executable().imports.end());
  const auto& functions = runtime->second;
  const auto imports = [&](const char* name) { return std::count(functions.begin(), functions.end(), name) > 0; };
  EXPECT_TRUE(imports("__wgetmainargs")) << "the start-up code reads the command line as wide characters";
  EXPECT_FALSE(imports("__getmainargs"));
}

using ResourceKey = std::tuple<std::uint16_t, std::uint16_t, std::uint16_t>;  // type, name, language

ResourceKey KeyOf(const PeResource& resource) { return {resource.type, resource.name, resource.language}; }

TEST(WindowsExecutable, CarriesTheIconGroupVersionBlockAndManifest) {
  constexpr std::uint16_t kUsEnglish = 1033;
  std::vector<ResourceKey> expected;
  for (std::uint16_t icon = 1; icon <= 7; ++icon) expected.emplace_back(kIconType, icon, kUsEnglish);
  expected.emplace_back(kIconGroupType, 102, kUsEnglish);
  expected.emplace_back(kVersionType, 1, kUsEnglish);
  expected.emplace_back(kManifestType, 1, kUsEnglish);

  std::vector<ResourceKey> stored;
  for (const PeResource& resource : Executable().resources) stored.push_back(KeyOf(resource));
  EXPECT_EQ(stored, expected);
}

TEST(WindowsExecutable, ResourcesAreTheFinishedResFileByteForByte) {
  std::vector<ResEntry> finished = ReadResFile(ReadWholeFile(resPath));
  finished.erase(finished.begin());  // the empty entry every .res file opens with
  ASSERT_EQ(Executable().resources.size(), finished.size());
  for (const ResEntry& entry : finished) {
    SCOPED_TRACE("type " + std::to_string(entry.type) + " name " + std::to_string(entry.name));
    const auto& resources = Executable().resources;
    const auto stored = std::find_if(resources.begin(), resources.end(), [&](const PeResource& resource) {
      return KeyOf(resource) == ResourceKey{entry.type, entry.name, entry.language};
    });
    ASSERT_NE(stored, resources.end());
    EXPECT_TRUE(stored->data == entry.data);
  }
}

// The static link brings the C and C++ run times' debugging sections along;
// a release leaves them out, with every symbol.
TEST(WindowsExecutable, CarriesNoSymbolsOrDebuggingSections) {
  EXPECT_EQ(Executable().symbolCount, 0u);
  ASSERT_FALSE(Executable().sectionNames.empty());
  for (const std::string& name : Executable().sectionNames) {
    EXPECT_NE(name.rfind(".debug", 0), 0u) << name;
    EXPECT_NE(name.rfind('/', 0), 0u) << "a section with a long name, as debugging sections have: " << name;
  }
}

TEST(WindowsExecutable, ReaderRefusesACutShortFile) {
  Bytes file = ReadWholeFile(executablePath);
  file.resize(file.size() / 2);
  EXPECT_THROW(ReadPeImage(file), std::runtime_error);
}

}  // namespace
}  // namespace resources_test

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (argc != 3) {
    std::cerr << "usage: " << argv[0] << " EXECUTABLE FINISHED.res [GoogleTest options]\n";
    return 2;
  }
  resources_test::executablePath = argv[1];
  resources_test::resPath = argv[2];
  return RUN_ALL_TESTS();
}
