#include <future>
#include <system_error>

#include "framework/backend/toolkit.h"
#include "framework/pictures/picture.h"
#include "framework/pictures/picture_files.h"
#include "framework/pictures/png/png_chunks.h"
#include "framework/pictures/png/png_to_decode.h"

namespace framework {
namespace {

backend::Pictures& Decoder() { return backend::PictureServices(); }

bool SumsAgreeBesideDecoding(const PngToDecode& png, Ref<Picture>& picture) {
  std::future<bool> sumsAgree;
  try {
    sumsAgree = std::async(std::launch::async, [&png] { return PngChunkSumsAgree(png.File()); });
  } catch (const std::system_error&) {
    if (!PngChunkSumsAgree(png.File())) return false;
  }
  picture = Decoder().DecodePNG(png);
  return !sumsAgree.valid() || sumsAgree.get();
}

// The picture the decoder makes of the file the core read. Where the decoder
// does not compare the chunks' check sums, they are compared beside it, on
// a thread of their own, so that the picture takes no longer for it.
Ref<Picture> Decoded(const PngToDecode& png) {
  if (Decoder().ChecksChunkSums()) return Decoder().DecodePNG(png);
  Ref<Picture> picture;
  return SumsAgreeBesideDecoding(png, picture) ? picture : nullptr;
}

}  // namespace

Ref<Picture> LoadPicture(ByteSource& file) {
  const auto png = ReadPngToDecode(file, {Picture::kMaximumSide, Picture::kMaximumLoadedPixels});
  return png ? Decoded(*png) : nullptr;
}

Ref<Picture> LoadPictureFile(const std::string& path) {
  const auto source = backend::FileServices().OpenToRead(path);
  return source ? LoadPicture(*source) : nullptr;
}

}  // namespace framework
