// Reads the resource compiler's .res file and writes the finished one the executable carries.
#include <exception>
#include <fstream>
#include <iostream>
#include <iterator>

#include "finish_resources.h"

namespace {

std::vector<std::uint8_t> ReadFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  // Thrown errors reach main's handler, which prints them and returns 1.
  if (!in) throw std::runtime_error(std::string("cannot read ") + path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const char* path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing first makes the check also catch errors from flushing the buffered bytes.
  out.close();
  if (!out) throw std::runtime_error(std::string("cannot write ") + path);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: " << argv[0] << " COMPILED.res FINISHED.res\n";
    return 2;
  }
  try {
    // Parse, finish and build run in sequence; an error from parsing or finishing, such as a
    // truncated input or a named resource, stops the run before anything is written.
    auto entries = prismelle::tools::ParseResFile(ReadFile(argv[1]));
    prismelle::tools::FinishResources(entries);
    WriteFile(argv[2], prismelle::tools::BuildResFile(entries));
  } catch (const std::exception& error) {
    std::cerr << argv[0] << ": " << error.what() << "\n";
    return 1;
  }
  return 0;
}
