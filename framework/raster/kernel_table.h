#pragma once

// The pixel kernels, one per instruction set, and the colour they blend.

#include "framework/raster/raster.h"

namespace framework::raster {

struct Shape;

// A premultiplied colour as the kernels blend it: red and blue, alpha and
// green in the low byte of each 16-bit half, and alpha from 0 to 255.
struct Paint {
  std::uint32_t redBlue, alphaGreen;
  float alpha;
};

Paint PaintOf(std::uint32_t colour);

// Mirror images of a shape about the surface's centre lines, which are
// covered with the shape's own coverage: across the horizontal line (rows
// upside down), across the vertical line (columns reversed), or both.
enum Mirror : unsigned { kMirrorAcross = 1, kMirrorSideways = 2, kMirrorBoth = 4 };

// Covers the shape's pixels on rows [rowBegin, rowEnd) of the target, and
// their mirror images that `mirrors` names.
using CoverFunction = void (*)(const Shape& shape, const Surface& target, const Paint& paint, int rowBegin,
                               int rowEnd, unsigned mirrors);

void CoverScalar(const Shape&, const Surface&, const Paint&, int, int, unsigned);
void CoverSSE2(const Shape&, const Surface&, const Paint&, int, int, unsigned);
void CoverAVX2(const Shape&, const Surface&, const Paint&, int, int, unsigned);

// The kernel of the active path.
CoverFunction ActiveCover();

}  // namespace framework::raster
