/*
 * Draws the backend's lines, rectangles and pictures through a QPainter borrowed for one paint,
 * and shares picture pixels with QImage without copying them. Every drawing call passes its pen
 * and transform along. UsePen and UseTransform remember the last ones given and skip the painter
 * call when nothing changed. Several lines go out in one drawLines call through a reused vector.
 */
#include "framework/qt/painter_surface.h"

#include <QPen>
#include <vector>

#include "framework/pictures/picture.h"
#include "framework/qt/colors.h"

namespace framework::qt {
namespace {

QPointF ToQPoint(const PointF& p) { return {p.x, p.y}; }
QRectF ToQRect(const RectF& r) { return {r.x, r.y, r.width, r.height}; }
QTransform ToQTransform(const Affine& t) { return QTransform(t.m11, t.m12, t.m21, t.m22, t.dx, t.dy); }

}  // namespace

// Rows are Width()*4 bytes apart with no padding, matching the picture's 32-bit premultiplied
// pixels; drawing into this image writes straight into the picture.
QImage WrapPixels(Picture& picture) {
  return QImage(reinterpret_cast<uchar*>(picture.Pixels()), static_cast<int>(picture.Width()),
                static_cast<int>(picture.Height()), static_cast<qsizetype>(picture.Width()) * 4,
                QImage::Format_ARGB32_Premultiplied);
}

// Qt copies a const buffer before any change, so the picture stays as it was.
QImage WrapPixels(const Picture& picture) {
  return QImage(reinterpret_cast<const uchar*>(picture.Pixels()), static_cast<int>(picture.Width()),
                static_cast<int>(picture.Height()), static_cast<qsizetype>(picture.Width()) * 4,
                QImage::Format_ARGB32_Premultiplied);
}

PainterSurface::PainterSurface(QPainter& borrowed) : painter_(&borrowed) {
  painter_->setRenderHint(QPainter::Antialiasing, true);
}

void PainterSurface::UsePen(const backend::Pen& pen) {
  if (penValid_ && pen_.color == pen.color && pen_.width == pen.width) return;
  // Square caps keep the raster engine's fast path for short strokes and
  // still close the joints between consecutive segments.
  painter_->setPen(QPen(ToQColor(pen.color), pen.width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  penValid_ = true;
  pen_ = pen;
}

void PainterSurface::UseTransform(const Affine& transform) {
  if (transformValid_ && transform_ == transform) return;
  painter_->setTransform(ToQTransform(transform));
  transformValid_ = true;
  transform_ = transform;
}

// One line skips the batch; for more than one, batch_ is refilled each time so its capacity is
// kept between calls.
void PainterSurface::StrokeLines(std::span<const LineF> lines, const backend::Pen& pen, const Affine& transform) {
  UsePen(pen);
  UseTransform(transform);
  if (lines.size() == 1) {
    painter_->drawLine(QLineF(ToQPoint(lines[0].from), ToQPoint(lines[0].to)));
    return;
  }
  batch_.clear();
  for (const LineF& line : lines) batch_.emplace_back(ToQPoint(line.from), ToQPoint(line.to));
  painter_->drawLines(batch_.data(), static_cast<int>(batch_.size()));
}

void PainterSurface::FillRectangle(const RectF& area, Color color, const Affine& transform) {
  UseTransform(transform);
  painter_->fillRect(ToQRect(area), ToQColor(color));
}

// Takes the unscaled drawImage at a point when the source is the whole picture and the destination
// is the same size: a 100 by 50 picture with source (0, 0, 100, 50) and destination (10, 20, 100,
// 50) is drawn at (10, 20). Smooth scaling is set only for the scaled draw and then put back as it
// was.
void PainterSurface::DrawPicture(const Picture& picture, const RectF& destination, const RectF& source,
                                 const Affine& transform, bool smooth) {
  UseTransform(transform);
  const QImage image = WrapPixels(picture);
  const bool whole = source.x == 0 && source.y == 0 && source.width == image.width() &&
                     source.height == image.height() && destination.width == source.width &&
                     destination.height == source.height;
  if (whole && !smooth) {
    painter_->drawImage(QPointF(destination.x, destination.y), image);
    return;
  }
  const bool wasSmooth = painter_->testRenderHint(QPainter::SmoothPixmapTransform);
  painter_->setRenderHint(QPainter::SmoothPixmapTransform, smooth);
  painter_->drawImage(ToQRect(destination), image, ToQRect(source));
  painter_->setRenderHint(QPainter::SmoothPixmapTransform, wasSmooth);
}

}  // namespace framework::qt
