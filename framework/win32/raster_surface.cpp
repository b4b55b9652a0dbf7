#include "framework/win32/raster_surface.h"

#include <cmath>
#include <vector>

#include "framework/picture.h"
#include "framework/raster/raster.h"

namespace framework::win32 {
namespace {

// The colour's opacity (255 - transparency) premultiplied into its channels.
std::uint32_t Premultiplied(Color color) {
  const std::uint32_t alpha = 255u - static_cast<std::uint32_t>(color.Transparency());
  auto channel = [alpha](int value) { return (static_cast<std::uint32_t>(value) * alpha + 127) / 255; };
  return alpha << 24 | channel(color.Red()) << 16 | channel(color.Green()) << 8 | channel(color.Blue());
}

raster::Point Map(const Affine& t, PointF p) {
  return {t.m11 * p.x + t.m21 * p.y + t.dx, t.m12 * p.x + t.m22 * p.y + t.dy};
}

// How much the transformation scales lengths, taken as the root of its area
// scale: exact for rotations, reflections and even scaling.
double LengthScale(const Affine& t) { return t.rigid ? 1.0 : std::sqrt(std::abs(t.m11 * t.m22 - t.m12 * t.m21)); }

bool KeepsAxes(const Affine& t) { return t.m12 == 0 && t.m21 == 0; }

raster::ConstSurface SourceOf(const Picture& picture) {
  const int width = static_cast<int>(picture.Width());
  return {picture.Pixels(), width, static_cast<int>(picture.Height()), width};
}

class RasterSurface : public backend::DrawingSurface {
 public:
  // The picture's pixels stay where they are for its whole life. They are
  // taken once, here: reading them later would first flush the lines
  // waiting for this very surface.
  explicit RasterSurface(Picture& picture)
      : target_{picture.Pixels(), static_cast<int>(picture.Width()), static_cast<int>(picture.Height()),
                static_cast<std::ptrdiff_t>(picture.Width())} {}

  void StrokeLines(std::span<const LineF> lines, const backend::Pen& pen, const Affine& transform) override {
    segments_.clear();
    for (const LineF& line : lines) segments_.push_back({Map(transform, line.from), Map(transform, line.to)});
    raster::StrokeSegments(Target(), segments_, pen.width * LengthScale(transform), Premultiplied(pen.color));
  }

  void FillRectangle(const RectF& area, Color color, const Affine& transform) override {
    if (KeepsAxes(transform)) {
      const raster::Point corner = Map(transform, {area.x, area.y});
      raster::FillRectangle(Target(), {corner.x, corner.y, area.width * transform.m11, area.height * transform.m22},
                            Premultiplied(color));
      return;
    }
    const raster::Point centre = Map(transform, {area.x + area.width / 2, area.y + area.height / 2});
    const raster::Point half1{transform.m11 * area.width / 2, transform.m12 * area.width / 2};
    const raster::Point half2{transform.m21 * area.height / 2, transform.m22 * area.height / 2};
    raster::FillParallelogram(Target(), centre, half1, half2, Premultiplied(color));
  }

  // Pictures are placed and scaled along the axes; a rotation of the
  // transformation moves the corner but does not turn the picture.
  void DrawPicture(const Picture& picture, const RectF& destination, const RectF& source, const Affine& transform,
                   bool) override {
    const raster::Point corner = Map(transform, {destination.x, destination.y});
    const double width = destination.width * transform.m11, height = destination.height * transform.m22;
    const bool whole = source.x == 0 && source.y == 0 && source.width == static_cast<double>(picture.Width()) &&
                       source.height == static_cast<double>(picture.Height());
    if (whole && width == source.width && height == source.height && KeepsAxes(transform)) {
      raster::DrawPicture(Target(), SourceOf(picture), corner);
      return;
    }
    raster::DrawPicture(Target(), SourceOf(picture), {source.x, source.y, source.width, source.height},
                        {corner.x, corner.y, width, height});
  }

 private:
  const raster::Surface& Target() const { return target_; }

  raster::Surface target_;
  std::vector<raster::Segment> segments_;
};

}  // namespace

std::unique_ptr<backend::DrawingSurface> RasterSurfaceOn(Picture& picture) {
  return std::make_unique<RasterSurface>(picture);
}

}  // namespace framework::win32
