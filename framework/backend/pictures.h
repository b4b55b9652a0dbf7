#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/object.h"

namespace framework {
class Picture;
}

namespace framework::backend {

class DrawingSurface;

// Picture files; the core draws on pictures itself. A Picture's pixels are the core's
// (32-bit premultiplied ARGB, 0xAARRGGBB per uint32_t in native byte order,
// rows top-down and contiguous, stride = width): a backend reads and writes
// them in place and never keeps a copy.
class Pictures {
 public:
  virtual ~Pictures() = default;

  // The picture as a PNG file's bytes; quality -1 leaves it to the encoder,
  // else 0 to 100. Raises IOException when it cannot be encoded.
  virtual std::vector<std::uint8_t> EncodePNG(const Picture& picture, int quality) = 0;
  // Reads a picture file (PNG at least). The size is read from the header
  // first: a file of more than maximumPixels pixels, or wider or taller than
  // maximumSide, is not decoded. Nil for a missing, unreadable, corrupt or
  // oversized file. Only a regular file is opened, and the open never
  // waits: the core checks the path before, and should a named pipe or a
  // device take the file's place in between, the backend refuses what it
  // opened (on POSIX: open without waiting, then check the opened file). The
  // same holds for any file a backend reads on its own, such as the icon.
  // A file within both bounds is decoded whatever its depth (16 bits per
  // channel, floating point): a limit of the decoder's own must allow
  // maximumPixels in the widest form it decodes to. The backend reads the
  // whole file (a longer one than LongestPictureFile is nil) and decodes
  // only what PictureBytesToDecode gives of it (framework/picture_decoding.h),
  // so that no decoder works on past a PNG's last row.
  virtual Ref<Picture> Decode(const std::string& path, std::int64_t maximumSide, std::int64_t maximumPixels) = 0;
};

}  // namespace framework::backend
