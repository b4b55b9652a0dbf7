/*
 * Instantiates the four-lane kernel in its own translation unit, built for SSE2.
 */
#include "framework/raster/kernel.h"

namespace framework::raster {

void CoverSSE2(const Shape& shape, const Surface& target, const Paint& paint, int rowBegin, int rowEnd,
               unsigned mirrors) {
  Kernel<4>::Cover(shape, target, paint, rowBegin, rowEnd, mirrors);
}

}  // namespace framework::raster
