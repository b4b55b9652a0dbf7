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

// Picture files and drawing on pictures. A Picture's pixels are the core's
// (32-bit premultiplied ARGB, 0xAARRGGBB per uint32_t in native byte order,
// rows top-down and contiguous, stride = width): a backend reads and writes
// them in place and never keeps a copy.
class Pictures {
 public:
  virtual ~Pictures() = default;

  // A drawing surface on the picture's own pixels. The core keeps it as long
  // as the picture and drops it first.
  virtual std::unique_ptr<DrawingSurface> SurfaceOn(Picture& picture) = 0;
  // The picture as a PNG file's bytes; quality -1 leaves it to the encoder,
  // else 0 to 100. Raises IOException when it cannot be encoded.
  virtual std::vector<std::uint8_t> EncodePNG(const Picture& picture, int quality) = 0;
  // Reads a picture file (PNG at least). The size is read from the header
  // first: a file of more than maximumPixels pixels, or wider or taller than
  // maximumSide, is not decoded. Nil for a missing, unreadable, corrupt or
  // oversized file.
  virtual Ref<Picture> Decode(const std::string& path, std::int64_t maximumSide, std::int64_t maximumPixels) = 0;
};

}  // namespace framework::backend
