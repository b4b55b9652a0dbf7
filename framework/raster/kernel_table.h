#pragma once

// The pixel kernels, one per instruction set, and the colour they blend.

#include "framework/raster/raster.h"

namespace framework::raster {

struct Shape;

// A premultiplied colour as the kernels use it: the channels 0 to 255 in
// the order of their bits in a pixel (blue, green, red, alpha), and alpha
// as a fraction.
struct Paint {
  float channel[4];
  float alpha;
};

Paint PaintOf(std::uint32_t colour);

// Covers the shape's pixels on rows [rowBegin, rowEnd) of the target.
using CoverFunction = void (*)(const Shape& shape, const Surface& target, const Paint& paint, int rowBegin,
                               int rowEnd);

void CoverScalar(const Shape&, const Surface&, const Paint&, int, int);
void CoverSSE2(const Shape&, const Surface&, const Paint&, int, int);
void CoverAVX2(const Shape&, const Surface&, const Paint&, int, int);

// The kernel of the active path.
CoverFunction ActiveCover();

}  // namespace framework::raster
