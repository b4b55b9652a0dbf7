// Writes the application icon as an .ico file holding every image the executable carries.
#include <fstream>
#include <iostream>

#include "ico_file.h"

namespace {

std::vector<prismelle::tools::EncodedIconImage> EncodeAllImages() {
  std::vector<prismelle::tools::EncodedIconImage> images;
  // The order follows kIconImageFormats, which becomes the icon directory's order.
  for (const auto& format : prismelle::tools::kIconImageFormats) {
    images.push_back({format, prismelle::tools::EncodeIconImage(format)});
  }
  return images;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: " << argv[0] << " OUTPUT.ico\n";
    return 2;
  }
  const auto bytes = prismelle::tools::BuildIcoFile(EncodeAllImages());
  std::ofstream out(argv[1], std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing before the check makes failures while flushing count too; a failed open also leaves
  // the stream failed, so both give exit code 1 while a wrong argument count gives 2.
  out.close();
  if (!out) {
    std::cerr << argv[0] << ": cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
