/*
 * Carries a picture's drawing calls onto its own pixel buffer through the raster library. The
 * constructor wraps the picture's pixels as a raster surface, so each call writes straight into
 * that buffer. Each call premultiplies its colour, then picks a path by the transformation. With
 * no rotation or shear, rectangles are mapped corner to corner. Otherwise a rectangle becomes a
 * parallelogram around its mapped centre. Line segments for rigid strokes are gathered in a member
 * vector that is reused between calls.
 */
#include "framework/pictures/picture_surface.h"

#include <cmath>

#include "framework/pictures/picture.h"

namespace framework {
namespace {

// The colour premultiplied by its opacity, as the rasterizer takes it.
std::uint32_t Premultiplied(Color color) {
  // Transparency 0 gives alpha 255, so an opaque colour keeps its channels. For example,
  // transparency 128 gives alpha 127, and a red of 200 becomes (200 * 127 + 127) / 255 = 100.
  const std::uint32_t alpha = 255u - static_cast<std::uint32_t>(color.Transparency());
  // Adding 127 before dividing by 255 rounds to the nearest value instead of down, so 255 at full
  // alpha stays 255.
  const auto channel = [&](int value) { return (static_cast<std::uint32_t>(value) * alpha + 127) / 255; };
  return alpha << 24 | channel(color.Red()) << 16 | channel(color.Green()) << 8 | channel(color.Blue());
}

// Applies the whole transformation, translation included, to a point; Turn below leaves
// translation out, because it maps vectors between points.
raster::Point Map(const Affine& t, double x, double y) {
  const PointF p = t.Map(x, y);
  return {p.x, p.y};
}

// The linear part of the transformation applied to a vector.
raster::Point Turn(const Affine& t, double x, double y) { return {t.m11 * x + t.m21 * y, t.m12 * x + t.m22 * y}; }

// Without rotation or shear the transformation only scales each axis and translates, so a
// rectangle stays a rectangle.
bool AxisAligned(const Affine& t) { return t.m12 == 0 && t.m21 == 0; }

// The pen's rectangle around a line under a transformation that scales or
// shears: a parallelogram.
void StrokeTransformed(const raster::Surface& target, const LineF& line, double width, const Affine& t,
                       std::uint32_t colour) {
  const double dx = line.to.x - line.from.x, dy = line.to.y - line.from.y, length = std::hypot(dx, dy);
  // A zero-length line takes the direction (1, 0), so the pen still leaves a square of its width.
  const double ux = length > 0 ? dx / length : 1, uy = length > 0 ? dy / length : 0;
  // The pen reaches half its width past each end. A line from (0,0) to (10,0) with width 2 gives
  // along 6 and across 1 around the centre (5,0), covering x from -1 to 11 and y from -1 to 1
  // before transforming.
  const double along = length / 2 + width / 2, across = width / 2;
  raster::FillParallelogram(target, Map(t, (line.from.x + line.to.x) / 2, (line.from.y + line.to.y) / 2),
                            Turn(t, ux * along, uy * along), Turn(t, -uy * across, ux * across), colour);
}

}  // namespace

// The surface points at the picture's own buffer with a stride of one row; the sides fit in int
// because a picture's sides are at most 32767.
PictureSurface::PictureSurface(Picture& picture)
    : target_{picture.Pixels(), static_cast<int>(picture.Width()), static_cast<int>(picture.Height()),
              static_cast<std::ptrdiff_t>(picture.Width())} {}

void PictureSurface::StrokeLines(std::span<const LineF> lines, const backend::Pen& pen, const Affine& transform) {
  // A pen without width draws the thinnest line there is, one pixel wide.
  const double width = pen.width > 0 ? pen.width : 1.0;
  const std::uint32_t colour = Premultiplied(pen.color);
  // A transformation that is not rigid may stretch the pen, so each line's whole pen rectangle is
  // transformed; otherwise only the end points are mapped and the width is kept.
  if (!transform.rigid) {
    for (const LineF& line : lines) StrokeTransformed(target_, line, width, transform, colour);
    return;
  }
  // Clearing instead of making a new vector keeps its capacity from call to call.
  segments_.clear();
  for (const LineF& line : lines)
    segments_.push_back({Map(transform, line.from.x, line.from.y), Map(transform, line.to.x, line.to.y)});
  raster::StrokeSegments(target_, segments_, width, colour);
}

void PictureSurface::FillRectangle(const RectF& area, Color color, const Affine& t) {
  const std::uint32_t colour = Premultiplied(color);
  if (AxisAligned(t)) {
    // Each axis is scaled and shifted on its own. For example, scale 2 with shift 10 takes x = 1,
    // width 3 to x = 12, width 6.
    raster::FillRectangle(target_, {t.m11 * area.x + t.dx, t.m22 * area.y + t.dy, t.m11 * area.width,
                                    t.m22 * area.height},
                          colour);
    return;
  }
  raster::FillParallelogram(target_, Map(t, area.x + area.width / 2, area.y + area.height / 2),
                            Turn(t, area.width / 2, 0), Turn(t, 0, area.height / 2), colour);
}

void PictureSurface::DrawPicture(const Picture& picture, const RectF& destination, const RectF& source,
                                 const Affine& t, bool smooth) {
  const raster::ConstSurface pixels{picture.Pixels(), static_cast<int>(picture.Width()),
                                    static_cast<int>(picture.Height()), static_cast<std::ptrdiff_t>(picture.Width())};
  const raster::Rect from{source.x, source.y, source.width, source.height};
  // With rotation or shear the raster library gets the untransformed destination and the full
  // matrix.
  if (!AxisAligned(t)) {
    raster::DrawPicture(target_, pixels, from, raster::Rect{destination.x, destination.y, destination.width,
                                                             destination.height},
                        {t.m11, t.m12, t.m21, t.m22, t.dx, t.dy});
    return;
  }
  const raster::Rect to{t.m11 * destination.x + t.dx, t.m22 * destination.y + t.dy, t.m11 * destination.width,
                        t.m22 * destination.height};
  // The source is the whole picture at its own size. Only then, and without smoothing, is a plain
  // copy at the mapped position used; anything else is resampled from source to destination.
  const bool whole = from.x == 0 && from.y == 0 && from.width == pixels.width && from.height == pixels.height &&
                     to.width == from.width && to.height == from.height;
  if (whole && !smooth)
    raster::DrawPicture(target_, pixels, raster::Point{to.x, to.y});
  else
    raster::DrawPicture(target_, pixels, from, to);
}

}  // namespace framework
