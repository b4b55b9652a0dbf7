#pragma once

#include <QImage>
#include <QPainter>
#include <QTransform>
#include <vector>

#include "framework/backend/drawing.h"

namespace framework {
class Picture;
}

namespace framework::qt {

// The picture's pixels as a QImage, shared, not copied: the picture must
// outlive it and keep its size.
QImage WrapPixels(Picture& picture);
QImage WrapPixels(const Picture& picture);

// A drawing surface on a widget's QPainter during one paint event. The painter's pen and transform are only
// changed when they differ from what it has.
class PainterSurface : public backend::DrawingSurface {
 public:
  explicit PainterSurface(QPainter& borrowed);

  void StrokeLines(std::span<const LineF> lines, const backend::Pen& pen, const Affine& transform) override;
  void FillRectangle(const RectF& area, Color color, const Affine& transform) override;
  void DrawPicture(const Picture& picture, const RectF& destination, const RectF& source, const Affine& transform,
                   bool smooth) override;

 private:
  void UsePen(const backend::Pen& pen);
  void UseTransform(const Affine& transform);

  QPainter* painter_;
  bool penValid_ = false;
  backend::Pen pen_;
  bool transformValid_ = false;
  Affine transform_;
  std::vector<QLineF> batch_;
};

}  // namespace framework::qt
