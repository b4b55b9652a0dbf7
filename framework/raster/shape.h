#pragma once

// A shape ready for the pixel kernels: a parallelogram seen as the
// intersection of two strips, with the numbers each row and each pixel needs.
// Everything here is computed once per shape by code shared by all kernels,
// so that every kernel covers exactly the same pixels.

#include "framework/raster/raster.h"

namespace framework::raster {

// The parallelogram as two strips |normal[i] . (p - centre)| <= half[i].
struct StripPair {
  Point centre;
  Point normal[2];  // unit vectors
  double half[2];
  Point reach;  // the largest |x - centre.x| and |y - centre.y| on the shape
};

// The numbers a pixel's coverage of one strip is computed from. The strip is
// |d| <= half, where d = nx * lx + ny * ly + offset for the pixel centre at
// (lx, ly) pixels from the shape's local origin. A pixel covers the interval
// of d given by the sum of two uniform spreads of widths a >= b, so its
// share on the inner side of an edge at distance e is a trapezoid's integral.
struct StripCoverage {
  float nx, ny, offset, half;
  float a, b, halfB, sum, halfSum, inverseA, inverseTwoAB;
};

// The x-range of a strip over the row from y to y + 1 runs from
// low + slope * y to high + slope * y.
struct StripSpan {
  double low, high, slope;
};

struct Shape {
  int rowBegin, rowEnd;  // rows to visit, inside the surface
  int originX, originY;  // local origin of the coverage numbers
  bool thin;             // some strip narrower than a pixel's spread across it
  StripCoverage cover[2];
  StripSpan span[2];
};

// Fills `shape` and returns true when the strip pair may touch a pixel of a
// width x height surface; false for empty, degenerate or non-finite shapes.
bool Prepare(const StripPair& pair, int width, int height, Shape& shape);

}  // namespace framework::raster
