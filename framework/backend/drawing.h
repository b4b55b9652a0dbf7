#pragma once

#include <span>

#include "framework/values/affine.h"
#include "framework/values/color.h"
#include "framework/values/geometry.h"

namespace framework {
class Picture;
}

namespace framework::backend {

// A pen as Graphics draws with it: solid, square caps, mitred joins.
struct Pen {
  Color color;
  double width = 1.0;
};

// Where a Graphics draws: a picture's pixels, or a canvas during one paint.
// Every operation is anti-aliased, maps its coordinates through the given
// transform and blends the colour's opacity (255 - transparency) over what
// is there.
class DrawingSurface {
 public:
  virtual ~DrawingSurface() = default;

  // Strokes every line with the pen. Graphics gathers many lines into one
  // call; a surface should stroke them as one batch for speed.
  virtual void StrokeLines(std::span<const LineF> lines, const Pen& pen, const Affine& transform) = 0;
  virtual void FillRectangle(const RectF& area, Color color, const Affine& transform) = 0;
  // Copies the source rectangle of the picture onto the destination
  // rectangle, each direction scaled on its own; smooth asks for filtered
  // scaling, otherwise the nearest pixel is taken.
  virtual void DrawPicture(const Picture& picture, const RectF& destination, const RectF& source,
                           const Affine& transform, bool smooth) = 0;
};

}  // namespace framework::backend
