#pragma once

#include <vector>

#include "framework/backend/drawing.h"
#include "framework/raster/raster.h"

namespace framework {

class Picture;

// Drawing on a picture's own pixels with the framework's rasterizer: what a
// picture's Graphics draws needs no toolkit.
class PictureSurface final : public backend::DrawingSurface {
 public:
  explicit PictureSurface(Picture& picture);

  void StrokeLines(std::span<const LineF> lines, const backend::Pen& pen, const Affine& transform) override;
  void FillRectangle(const RectF& area, Color color, const Affine& transform) override;
  void DrawPicture(const Picture& picture, const RectF& destination, const RectF& source, const Affine& transform,
                   bool smooth) override;

 private:
  raster::Surface target_;
  std::vector<raster::Segment> segments_;
};

}  // namespace framework
