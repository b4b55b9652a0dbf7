/*
 * Fills an axis-aligned rectangle with smoothed edges, blending pixels directly. The rectangle is
 * given a positive size and clipped to the surface. Each touched pixel is then blended with its
 * row share times its column share. On a row fully inside, an opaque colour is stored straight
 * into the whole pixels, and only the partial columns at the two ends are blended.
 */
#include <algorithm>
#include <cmath>

#include "framework/raster/blend.h"
#include "framework/raster/raster.h"

namespace framework::raster {
void FillRectangle(const Surface& target, Rect rect, std::uint32_t colour) {
  if (!target.pixels || target.width <= 0 || target.height <= 0 || colour == 0) return;
  if (rect.width < 0) rect = {rect.x + rect.width, rect.y, -rect.width, rect.height};
  if (rect.height < 0) rect = {rect.x, rect.y + rect.height, rect.width, -rect.height};
  const double left = std::max(rect.x, 0.0), right = std::min(rect.x + rect.width, double(target.width));
  const double top = std::max(rect.y, 0.0), bottom = std::min(rect.y + rect.height, double(target.height));
  if (!(left < right && top < bottom)) return;  // empty, outside or not a number

  const bool opaque = Channel(colour, 24) == 255;
  // For left 2.3 and right 7.6, columns 2 to 7 are touched (endColumn 8) and columns 3 to 6 are
  // whole (firstFull 3, endFull 7).
  const int firstColumn = static_cast<int>(std::floor(left)), endColumn = static_cast<int>(std::ceil(right));
  const int firstFull = static_cast<int>(std::ceil(left)), endFull = static_cast<int>(std::floor(right));
  for (int y = static_cast<int>(std::floor(top)); y < static_cast<int>(std::ceil(bottom)); ++y) {
    std::uint32_t* row = target.pixels + y * target.stride;
    const double rowShare = Overlap(y, top, bottom);
    int x = firstColumn;
    if (opaque && rowShare == 1) {
      // Whole pixels take the colour as it is; only the two edge columns blend.
      for (; x < firstFull; ++x) row[x] = BlendOver(row[x], colour, float(Overlap(x, left, right)));
      // When both edges fall in one column (left 2.3, right 2.7: firstFull 3, endFull 2), std::max
      // keeps the fill empty.
      std::fill(row + x, row + std::max(x, endFull), colour);
      x = std::max(x, endFull);
    }
    for (; x < endColumn; ++x) row[x] = BlendOver(row[x], colour, float(rowShare * Overlap(x, left, right)));
  }
}

}  // namespace framework::raster
