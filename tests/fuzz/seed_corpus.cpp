// Writes the program's real layout records into a folder, one fuzz input per
// record (the class selector byte, then the record): the fuzzer's seeds.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <span>
#include <stdexcept>
#include <string>

#include "drawing/window1_records.h"
#include "info/win_about_records.h"
#include "info/win_license_records.h"
#include "tests/fuzz/fuzz_classes.h"

namespace {

using layout_fuzz::SelectorOf;

// One seed: the file name in the folder, the class selector byte and the record bytes.
struct Seed {
  const char* file;
  std::uint8_t selector;
  std::span<const std::uint8_t> record;
};

// SelectorOf is consteval and throws for a name missing from kClasses, so a mistyped class name
// fails to compile. Several seeds share a selector, such as the five DesktopLabel records. Each
// selector is an index below the class count, so the fuzzer's data[0] % count gives back the same
// class.
const Seed kSeeds[] = {
    {"window1", SelectorOf("Window1.Window1"), window1_records::kWindow},
    {"window1_canvas", SelectorOf("DesktopCanvas"), window1_records::kCanvasPrismelle},
    {"window1_label", SelectorOf("DesktopLabel"), window1_records::kLabelInstructions},
    {"license", SelectorOf("winLicense.winLicense"), win_license_records::kWindow},
    {"license_text", SelectorOf("DesktopTextArea"), win_license_records::kTxtLicense},
    {"license_ok", SelectorOf("DesktopBevelButton"), win_license_records::kBtnOK},
    {"about", SelectorOf("winAbout.winAbout"), win_about_records::kWindow},
    {"about_program_name", SelectorOf("DesktopLabel"), win_about_records::kLblProgramName},
    {"about_version", SelectorOf("DesktopLabel"), win_about_records::kLblVersionNumber},
    {"about_copyright", SelectorOf("DesktopLabel"), win_about_records::kLblCopywrite},
    {"about_link", SelectorOf("DesktopLabel"), win_about_records::kLblLink},
    {"about_ok", SelectorOf("DesktopButton"), win_about_records::kButton1},
    {"about_license", SelectorOf("DesktopButton"), win_about_records::kBtnLicense},
    {"about_donate", SelectorOf("DesktopImageViewer"), win_about_records::kImgDonate},
};

void Write(const std::filesystem::path& folder, const Seed& seed) {
  // trunc lets a rerun overwrite the seeds already in the folder.
  std::ofstream out(folder / seed.file, std::ios::binary | std::ios::trunc);
  // The selector byte comes first and the record follows, the layout LLVMFuzzerTestOneInput reads.
  out.put(static_cast<char>(seed.selector));
  out.write(reinterpret_cast<const char*>(seed.record.data()), static_cast<std::streamsize>(seed.record.size()));
  // The stream is checked once, after both writes, so a failure in either one is caught here.
  if (!out) throw std::runtime_error("cannot write the seed " + std::string(seed.file));
}

}  // namespace

int main(int argc, char** argv) {
  // Exactly one argument, the folder; anything else prints the usage and exits with 2.
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder(argv[1]);
  // Creates missing parent folders too, and leaves an existing folder as it is.
  std::filesystem::create_directories(folder);
  for (const Seed& seed : kSeeds) Write(folder, seed);
  return 0;
}
