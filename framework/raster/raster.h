#pragma once

// Anti-aliased drawing into 32-bit pixels, free of any toolkit: thick line
// segments, rectangles and picture copies, each pixel's share taken from the
// area of the shape over it, composed source-over.
//
// Pixels are premultiplied ARGB, one std::uint32_t each as 0xAARRGGBB
// (alpha 255 = opaque); colours passed in are premultiplied the same way.
// Coordinates are pixel units with (0, 0) the top-left corner of the top-left
// pixel, so the centre of pixel (i, j) is (i + 0.5, j + 0.5). Everything is
// clipped to the surface; NaN, infinite or huge coordinates draw nothing
// or only what falls on the surface.

#include <cstddef>
#include <cstdint>
#include <span>

namespace framework::raster {

// Rows of pixels: `stride` is the distance from one row to the next, counted
// in pixels (at least `width`).
struct Surface {
  std::uint32_t* pixels;
  int width;
  int height;
  std::ptrdiff_t stride;
};

struct ConstSurface {
  const std::uint32_t* pixels;
  int width;
  int height;
  std::ptrdiff_t stride;
};

struct Point {
  double x, y;
};

struct Segment {
  Point from, to;
};

struct Rect {
  double x, y, width, height;
};

// An affine transformation: x' = m11 x + m21 y + dx, y' = m12 x + m22 y + dy.
struct Transform {
  double m11, m12, m21, m22, dx, dy;
};

// Strokes each segment with a pen `penWidth` wide with square caps (a
// zero-length segment gives a pen-sized square), one after the other. A
// segment whose mirror images about the surface's centre lines are in the
// batch too is covered once and its images read from that coverage, drawn
// along with it: a symmetric drawing costs a quarter as much, and its
// pixels are within a level or two of drawing each segment on its own.
void StrokeSegments(const Surface& target, std::span<const Segment> segments, double penWidth,
                    std::uint32_t colour);

// Fills the parallelogram of the points centre + s * half1 + t * half2 with
// s and t from -1 to 1: a rectangle under any affine transformation.
void FillParallelogram(const Surface& target, Point centre, Point half1, Point half2, std::uint32_t colour);

// Fills an axis-aligned rectangle; pixels its edges cross get the share of
// their area that it covers. A negative width or height extends it to the
// left or upward.
void FillRectangle(const Surface& target, Rect rect, std::uint32_t colour);

// Draws the whole source with its top-left corner at (x, y).
void DrawPicture(const Surface& target, const ConstSurface& source, Point at);

// Draws the part `from` of the source stretched onto `to`, sampled with
// bilinear smoothing.
void DrawPicture(const Surface& target, const ConstSurface& source, Rect from, Rect to);
// The same with `to` under a transformation; turned or slanted, its edges are
// not smoothed.
void DrawPicture(const Surface& target, const ConstSurface& source, Rect from, Rect to, const Transform& transform);

// How the pixels are computed; every way gives the same pixels. The fastest
// this processor runs is taken; only a measurement switches to another.
enum class Path { Scalar, SSE2, AVX2 };
bool Supported(Path path);
Path ActivePath();
// Switches to the given way when this processor runs it; returns whether it did.
bool UsePath(Path path);
const char* NameOf(Path path);

}  // namespace framework::raster
