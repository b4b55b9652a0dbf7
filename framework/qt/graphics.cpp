/*
 * Builds the Graphics drawing context on QPainter. Impl keeps the current transform, colour and
 * pen size along with a stack of saved copies, and it passes pen and transform to the painter only
 * when a drawing call needs them. Lines under a rigid transform are mapped to pixels here and
 * queued, then stroked in batches. Every other drawing call reaches the painter through Painter(),
 * which draws the queue first, so drawing order stays as the calls came.
 */
#include "framework/graphics.h"

#include <QPen>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "framework/exceptions.h"
#include "framework/picture.h"
#include "framework/qt/graphics_impl.h"
#include "framework/qt/picture_impl.h"

namespace framework {

QColor ToQColor(Color color) {
  // Transparency runs the opposite way to alpha: 0 gives alpha 255 (opaque), and 64 gives 191.
  return QColor(color.Red(), color.Green(), color.Blue(), 255 - color.Transparency());
}

Graphics::Impl::Impl(std::unique_ptr<QPainter> owned, double w, double h)
    : width(w), height(h), owned_(std::move(owned)), painter_(owned_.get()) {
  painter_->setRenderHint(QPainter::Antialiasing, true);
}

Graphics::Impl::Impl(QPainter* borrowed, double w, double h) : width(w), height(h), painter_(borrowed) {
  painter_->setRenderHint(QPainter::Antialiasing, true);
}

Graphics::Impl::~Impl() {
  // Lines still queued are drawn before the painter goes away; after Detach or EndDrawing painter_
  // is null and nothing is drawn.
  if (painter_) FlushLines();
}

QPainter& Graphics::Impl::Painter() {
  // painter_ is null once Detach or EndDrawing has run.
  if (!painter_) throw UnsupportedOperationException("Drawing context used after its picture or paint event ended");
  FlushLines();  // whoever draws next comes after the gathered lines
  return *painter_;
}

void Graphics::Impl::UsePen() {
  // Repeated lines in one colour and size skip rebuilding the pen; queued lines are drawn before a
  // change, because they must keep the pen they were queued under.
  if (penValid_ && penColor_ == current.color && penSize_ == current.penSize) return;
  FlushLines();
  // Square caps keep the raster engine's fast path for short strokes and
  // still close the joints between consecutive segments.
  Painter().setPen(QPen(ToQColor(current.color), current.penSize, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  penValid_ = true;
  penColor_ = current.color;
  penSize_ = current.penSize;
}

void Graphics::Impl::UseTransform(const QTransform& transform) {
  // Queued lines are in pixel coordinates, so they are drawn before anything else, even when the
  // transform stays the same.
  FlushLines();
  if (transformValid_ && transform_ == transform) return;
  Painter().setTransform(transform);
  transformValid_ = true;
  transform_ = transform;
  transformIsIdentity_ = transform.isIdentity();
}

void Graphics::Impl::UseIdentity() {
  if (transformValid_ && transformIsIdentity_) return;
  UseTransform(QTransform());
}

void Graphics::Impl::QueueLine(const QLineF& line) {
  constexpr std::size_t kLargestBatch = 4096;  // keeps the gathered lines small at any symmetry
  pendingLines_.push_back(line);
  if (pendingLines_.size() >= kLargestBatch) FlushLines();
}

void Graphics::Impl::FlushLines() {
  if (pendingLines_.empty() || !painter_) return;
  // A batch is at most 4096 lines, so the count fits in the int that drawLines takes.
  painter_->drawLines(pendingLines_.data(), static_cast<int>(pendingLines_.size()));
  pendingLines_.clear();
}

namespace {

// Sine and cosine of an angle. Drawings turn by the same few angles over and
// over (a symmetric pattern repeats its angles on every stroke), so recent
// results are kept; a hit gives exactly what the computation would.
void SineCosine(double radians, double& sine, double& cosine) {
  struct Entry {
    double radians = 0, sine = 0, cosine = 1;
  };
  constexpr int kIndexBits = 12;
  static std::array<Entry, 1 << kIndexBits> recent;
  const auto bits = std::bit_cast<std::uint64_t>(radians);
  Entry& entry = recent[(bits * 0x9E3779B97F4A7C15u) >> (64 - kIndexBits)];  // Fibonacci hashing
  // Bit patterns are compared, so only exactly the same angle is a hit; a colliding angle just
  // overwrites the slot. The default entry is right for +0.0.
  if (std::bit_cast<std::uint64_t>(entry.radians) != bits) entry = {radians, std::sin(radians), std::cos(radians)};
  sine = entry.sine;
  cosine = entry.cosine;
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

// Saves only the framework's own state; the painter is brought in line lazily, at the next drawing
// call.
void Graphics::SaveState() { impl_->saved.push_back(impl_->current); }

void Graphics::RestoreState() {
  if (impl_->saved.empty()) throw UnsupportedOperationException("RestoreState without a matching SaveState");
  impl_->current = impl_->saved.back();
  impl_->saved.pop_back();
}

void Graphics::Translate(double dx, double dy) { impl_->current.transform.Translate(dx, dy); }
void Graphics::Rotate(double radians) {
  if (radians == 0.0 || !std::isfinite(radians)) return;  // as QTransform does for 0 and NaN
  double sine, cosine;
  SineCosine(radians, sine, cosine);
  impl_->current.transform.Rotate(sine, cosine);
}
void Graphics::Scale(double sx, double sy) { impl_->current.transform.Scale(sx, sy); }

void Graphics::DrawLine(double x1, double y1, double x2, double y2) {
  impl_->UsePen();
  const Affine& t = impl_->current.transform;
  // Under a rigid transform the end points are mapped here, for example translate (10,5) and then
  // rotate by about π/2 sends (1,0) to about (10,6). The line is queued under the identity
  // transform, so the pen width is never scaled. Other transforms go to the painter, and the line
  // is drawn alone.
  if (t.rigid) {
    impl_->UseIdentity();
    impl_->QueueLine(QLineF(t.Map(x1, y1), t.Map(x2, y2)));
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
  // Smooth scaling is on only for this scaled draw; the earlier hint is restored so that later
  // drawing keeps it.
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
