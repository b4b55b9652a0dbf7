// The Linux process entry: hands the command line after the program name to
// the program's entry routine and ends with its result.

#include <string>

#include "framework/runtime/program_entry.h"

namespace {

std::wstring CommandLineAfterProgramName(int argc, char** argv) {
  std::wstring line;
  for (int i = 1; i < argc; ++i) {
    if (!line.empty()) line += L' ';
    for (const char* c = argv[i]; *c; ++c) line += static_cast<wchar_t>(static_cast<unsigned char>(*c));
  }
  return line;
}

constexpr int kShowNormal = 1;

}  // namespace

int main(int argc, char** argv) {
  return framework::StartProgram(argc, argv, CommandLineAfterProgramName(argc, argv), kShowNormal);
}
