#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/object/object.h"

namespace framework {
class Picture;
class PngToDecode;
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
  // Decodes the PNG the core has read and checked (framework/pictures/png/png_to_decode.h):
  // its size is within the core's limits, whatever its depth (16 bits per
  // channel), so a limit of the decoder's own must allow it. Nil when the
  // decoder refuses the file or gives a picture of another size.
  virtual Ref<Picture> DecodePNG(const PngToDecode& png) = 0;
  // Whether the decoder refuses a file whose chunks' check sums disagree
  // with their data; where it does not, the core compares them first.
  virtual bool ChecksChunkSums() const = 0;
};

}  // namespace framework::backend
