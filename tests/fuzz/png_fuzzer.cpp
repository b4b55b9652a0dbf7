// Reads arbitrary bytes as a picture file the way the donate picture is
// read. Whatever the bytes, the reading may only refuse them or give a PNG
// of whole chunks, and where their check sums agree (else the loading
// refuses the file), image data that zlib inflates to exactly the rows its
// header makes, then ends; the sanitizers catch every read past the input.

#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "framework/pictures/png/big_endian.h"
#include "framework/pictures/png/png_chunks.h"
#include "framework/pictures/png/png_to_decode.h"
#include "tests/support/byte_sources.h"

namespace {

// Small limits keep each input quick.
constexpr framework::PictureLimits kLimits{512, 512 * 512};

[[noreturn]] void Finding(const char* what) {
  std::fprintf(stderr, "png fuzzer: %s\n", what);
  std::abort();
}

// The IDAT chunks' data, of a file whose chunks are whole.
std::vector<std::uint8_t> ImageDataOf(std::span<const std::uint8_t> file) {
  std::vector<std::uint8_t> data;
  for (std::size_t at = 8; at < file.size();) {
    const std::uint32_t length = framework::BigEndian32(file.data() + at);
    const auto typed = file.subspan(at + 4, 4 + std::size_t{length});
    if (std::string_view(reinterpret_cast<const char*>(typed.data()), 4) == "IDAT")
      data.insert(data.end(), typed.begin() + 4, typed.end());
    at += 12 + length;
  }
  return data;
}

void CheckRows(std::span<const std::uint8_t> file) {
  const auto header = framework::ReadPngHeader(file.subspan(16, 13), kLimits);
  if (!header) Finding("the header is not one the reading takes");
  const std::vector<std::uint8_t> data = ImageDataOf(file);
  std::vector<std::uint8_t> rows(framework::RowBytes(*header) + 1);
  uLongf length = static_cast<uLongf>(rows.size());
  if (uncompress(rows.data(), &length, data.data(), static_cast<uLong>(data.size())) != Z_OK)
    Finding("zlib refuses the image data");
  if (length != rows.size() - 1) Finding("the image data is not the rows");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }
extern "C" void FuzzTargetFinish() {}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  test_support::CountingSource source(std::vector<std::uint8_t>(data, data + size));
  const auto png = framework::ReadPngToDecode(source, kLimits);
  // A file handed on with its own damaged chunks is refused by its loading.
  if (png && framework::PngChunkSumsAgree(png->File())) CheckRows(png->File());
  return 0;
}
