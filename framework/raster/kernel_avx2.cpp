/*
 * Instantiates the eight-lane kernel in its own translation unit, built for AVX2.
 */
#include "framework/raster/kernel.h"

namespace framework::raster {

void CoverAVX2(const Shape& shape, const Surface& target, const Paint& paint, int rowBegin, int rowEnd,
               unsigned mirrors) {
  Kernel<8>::Cover(shape, target, paint, rowBegin, rowEnd, mirrors);
}

}  // namespace framework::raster
