#include "framework/graphics.h"

#include <QPen>
#include <cmath>

#include "framework/exceptions.h"
#include "framework/picture.h"
#include "framework/qt/graphics_impl.h"
#include "framework/qt/picture_impl.h"

namespace framework {

QColor ToQColor(Color color) {
  return QColor(color.Red(), color.Green(), color.Blue(), 255 - color.Transparency());
}

Graphics::Impl::Impl(std::unique_ptr<QPainter> owned, double w, double h)
    : width(w), height(h), owned_(std::move(owned)), painter_(owned_.get()) {
  painter_->setRenderHint(QPainter::Antialiasing, true);
}

Graphics::Impl::Impl(QPainter* borrowed, double w, double h) : width(w), height(h), painter_(borrowed) {
  painter_->setRenderHint(QPainter::Antialiasing, true);
}

QPainter& Graphics::Impl::Painter() {
  if (!painter_) throw UnsupportedOperationException("Drawing context used after its picture or paint event ended");
  return *painter_;
}

void Graphics::Impl::UsePen() {
  if (penValid_ && penColor_ == current.color && penSize_ == current.penSize) return;
  // Square caps keep the raster engine's fast path for short strokes and
  // still close the joints between consecutive segments.
  Painter().setPen(QPen(ToQColor(current.color), current.penSize, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  penValid_ = true;
  penColor_ = current.color;
  penSize_ = current.penSize;
}

void Graphics::Impl::UseTransform(const QTransform& transform) {
  if (transformValid_ && transform_ == transform) return;
  Painter().setTransform(transform);
  transformValid_ = true;
  transform_ = transform;
}

namespace {

// A rotation or reflection without scaling: lines can be drawn with their
// end points mapped and the pen width unchanged.
bool IsRigid(const QTransform& t) {
  if (t.type() > QTransform::TxRotate) return false;
  const double columnX = t.m11() * t.m11() + t.m12() * t.m12();
  const double columnY = t.m21() * t.m21() + t.m22() * t.m22();
  return std::abs(columnX - 1.0) < 1e-12 && std::abs(columnY - 1.0) < 1e-12;
}

}  // namespace

Graphics::Graphics(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Graphics::~Graphics() = default;

double Graphics::Width() const { return impl_->width; }
double Graphics::Height() const { return impl_->height; }
Color Graphics::DrawingColor() const { return impl_->current.color; }
void Graphics::SetDrawingColor(Color color) { impl_->current.color = color; }
double Graphics::PenSize() const { return impl_->current.penSize; }
void Graphics::SetPenSize(double size) { impl_->current.penSize = size; }

void Graphics::SaveState() { impl_->saved.push_back(impl_->current); }

void Graphics::RestoreState() {
  if (impl_->saved.empty()) throw UnsupportedOperationException("RestoreState without a matching SaveState");
  impl_->current = impl_->saved.back();
  impl_->saved.pop_back();
}

void Graphics::Translate(double dx, double dy) { impl_->current.transform.translate(dx, dy); }
void Graphics::Rotate(double radians) { impl_->current.transform.rotateRadians(radians); }
void Graphics::Scale(double sx, double sy) { impl_->current.transform.scale(sx, sy); }

void Graphics::DrawLine(double x1, double y1, double x2, double y2) {
  impl_->UsePen();
  const QTransform& t = impl_->current.transform;
  if (IsRigid(t)) {
    impl_->UseTransform(QTransform());
    impl_->Painter().drawLine(t.map(QLineF(x1, y1, x2, y2)));
  } else {
    impl_->UseTransform(t);
    impl_->Painter().drawLine(QLineF(x1, y1, x2, y2));
  }
}

void Graphics::FillRectangle(double x, double y, double width, double height) {
  impl_->UseTransform(impl_->current.transform);
  impl_->Painter().fillRect(QRectF(x, y, width, height), ToQColor(impl_->current.color));
}

void Graphics::DrawPicture(const Ref<Picture>& picture, double x, double y) {
  if (!picture) throw NilObjectException("DrawPicture with a nil picture");
  impl_->UseTransform(impl_->current.transform);
  impl_->Painter().drawImage(QPointF(x, y), picture->Internals().image);
}

void Graphics::DrawPicture(const Ref<Picture>& picture, double x, double y, double width, double height,
                           double sourceX, double sourceY, double sourceWidth, double sourceHeight) {
  if (!picture) throw NilObjectException("DrawPicture with a nil picture");
  impl_->UseTransform(impl_->current.transform);
  QPainter& painter = impl_->Painter();
  const bool smooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
  painter.drawImage(QRectF(x, y, width, height), picture->Internals().image,
                    QRectF(sourceX, sourceY, sourceWidth, sourceHeight));
  painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
}

namespace {
ClassTableSlot graphicsClass([] { return ClassTableBuilder("Graphics", nullptr).Build(); });
}  // namespace

const ClassTable& Graphics::Lookup() { return graphicsClass.Get(); }

}  // namespace framework
