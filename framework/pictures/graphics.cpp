#include "framework/pictures/graphics.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "framework/object/exceptions.h"
#include "framework/pictures/picture.h"
#include "framework/runtime/runtime.h"

namespace framework {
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
  if (std::bit_cast<std::uint64_t>(entry.radians) != bits) entry = {radians, std::sin(radians), std::cos(radians)};
  sine = entry.sine;
  cosine = entry.cosine;
}

bool SamePen(const backend::Pen& a, const backend::Pen& b) { return a.color == b.color && a.width == b.width; }

const Picture& PictureToDraw(const Ref<Picture>& picture) {
  if (!picture) throw NilObjectException("DrawPicture with a nil picture");
  return *picture;
}

}  // namespace

Graphics::Graphics(std::unique_ptr<backend::DrawingSurface> owned, double width, double height)
    : owned_(std::move(owned)), surface_(owned_.get()), width_(width), height_(height) {}

Graphics::Graphics(backend::DrawingSurface& borrowed, double width, double height)
    : surface_(&borrowed), width_(width), height_(height) {}

// A destructor must not throw: strokes that cannot be drawn now are a
// failure for the unhandled-failure handling.
Graphics::~Graphics() { Dispatch([this] { FlushLines(); }); }

backend::DrawingSurface& Graphics::Surface() {
  if (!surface_) throw UnsupportedOperationException("Drawing context used after its picture or paint event ended");
  FlushLines();  // whoever draws next comes after the gathered lines
  return *surface_;
}

void Graphics::FlushLines() {
  if (pendingLines_.empty() || !surface_) return;
  surface_->StrokeLines(pendingLines_, pendingPen_, Affine{});
  pendingLines_.clear();
}

void Graphics::Detach() {
  FlushLines();
  surface_ = nullptr;
}

void Graphics::EndDrawing() {
  pendingLines_.clear();
  surface_ = nullptr;
  owned_.reset();
}

void Graphics::SaveState() { saved_.push_back(current_); }

void Graphics::RestoreState() {
  if (saved_.empty()) throw UnsupportedOperationException("RestoreState without a matching SaveState");
  current_ = saved_.back();
  saved_.pop_back();
}

void Graphics::Translate(double dx, double dy) { current_.transform.Translate(dx, dy); }

void Graphics::Rotate(double radians) {
  if (radians == 0.0 || !std::isfinite(radians)) return;  // a turn by nothing, or by no number
  double sine, cosine;
  SineCosine(radians, sine, cosine);
  current_.transform.Rotate(sine, cosine);
}

void Graphics::Scale(double sx, double sy) { current_.transform.Scale(sx, sy); }

void Graphics::DrawLine(double x1, double y1, double x2, double y2) {
  const backend::Pen pen{current_.color, current_.penSize};
  const Affine& t = current_.transform;
  if (!t.rigid) {
    const LineF line{{x1, y1}, {x2, y2}};
    Surface().StrokeLines({&line, 1}, pen, t);
    return;
  }
  if (!pendingLines_.empty() && !SamePen(pen, pendingPen_)) FlushLines();
  if (!surface_) throw UnsupportedOperationException("Drawing context used after its picture or paint event ended");
  // Keeps the gathered lines small at any symmetry, yet large enough for a
  // move's strokes at a symmetry of 16384 to meet their mirror images in one
  // batch, which the rasterizer then covers together.
  constexpr std::size_t kLargestBatch = 32768;
  pendingPen_ = pen;
  pendingLines_.push_back({t.Map(x1, y1), t.Map(x2, y2)});
  if (pendingLines_.size() >= kLargestBatch) FlushLines();
}

void Graphics::FillRectangle(double x, double y, double width, double height) {
  Surface().FillRectangle({x, y, width, height}, current_.color, current_.transform);
}

void Graphics::DrawPicture(const Ref<Picture>& picture, double x, double y) {
  const Picture& source = PictureToDraw(picture);
  const double w = static_cast<double>(source.Width()), h = static_cast<double>(source.Height());
  Surface().DrawPicture(source, {x, y, w, h}, {0, 0, w, h}, current_.transform, false);
}

void Graphics::DrawPicture(const Ref<Picture>& picture, double x, double y, double width, double height,
                           double sourceX, double sourceY, double sourceWidth, double sourceHeight) {
  const Picture& source = PictureToDraw(picture);
  Surface().DrawPicture(source, {x, y, width, height}, {sourceX, sourceY, sourceWidth, sourceHeight},
                        current_.transform, true);
}

namespace {
ClassTableSlot graphicsClass([] { return ClassTableBuilder("Graphics", nullptr).Build(); });
}  // namespace

const ClassTable& Graphics::Lookup() { return graphicsClass.Get(); }

}  // namespace framework
