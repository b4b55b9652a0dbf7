/*
 * Forwards calls to the one-lane kernel in its own translation unit, as plain scalar code.
 */
#include "framework/raster/kernel.h"

namespace framework::raster {

void CoverScalar(const Shape& shape, const Surface& target, const Paint& paint, int rowBegin, int rowEnd) {
  Kernel<1>::Cover(shape, target, paint, rowBegin, rowEnd);
}

}  // namespace framework::raster
