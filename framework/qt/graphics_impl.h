#pragma once

#include <QPainter>
#include <QTransform>
#include <cmath>
#include <memory>
#include <vector>

#include "framework/graphics.h"

namespace framework {

// An affine transformation in QTransform's terms (x' = m11 x + m21 y + dx,
// y' = m12 x + m22 y + dy) kept as plain numbers: saving, restoring and
// composing it costs a few multiplications, where QTransform also keeps
// its classification up to date on every step.
struct Affine {
  double m11 = 1, m12 = 0, m21 = 0, m22 = 1, dx = 0, dy = 0;
  // Made of translations, rotations and reflections only: lines can be
  // drawn with their end points mapped and the pen unchanged.
  bool rigid = true;

  void Translate(double x, double y) {
    dx += m11 * x + m21 * y;
    dy += m12 * x + m22 * y;
  }
  void Rotate(double sine, double cosine) {
    const Affine t = *this;
    m11 = cosine * t.m11 + sine * t.m21;
    m12 = cosine * t.m12 + sine * t.m22;
    m21 = cosine * t.m21 - sine * t.m11;
    m22 = cosine * t.m22 - sine * t.m12;
  }
  void Scale(double sx, double sy) {
    rigid = rigid && std::abs(sx) == 1.0 && std::abs(sy) == 1.0;
    m11 *= sx;
    m12 *= sx;
    m21 *= sy;
    m22 *= sy;
  }
  QPointF Map(double x, double y) const { return {m11 * x + m21 * y + dx, m12 * x + m22 * y + dy}; }
  operator QTransform() const { return QTransform(m11, m12, m21, m22, dx, dy); }
};

struct Graphics::Impl {
  // Draws through a painter the context owns (a picture's) or borrows (a
  // widget's during one paint); a borrowed painter is detached after use.
  Impl(std::unique_ptr<QPainter> owned, double width, double height);
  Impl(QPainter* borrowed, double width, double height);
  ~Impl();

  QPainter& Painter();
  void Detach() {
    FlushLines();
    painter_ = nullptr;
  }
  // Ends drawing for good: the picture the context draws into is going away.
  void EndDrawing() {
    pendingLines_.clear();
    painter_ = nullptr;
    owned_.reset();
  }

  struct State {
    Affine transform;
    Color color = Color::RGB(0, 0, 0);
    double penSize = 1.0;
  };
  State current;
  std::vector<State> saved;
  double width;
  double height;

  // Brings the painter's pen and transform in line with the current state.
  void UsePen();
  void UseTransform(const QTransform& transform);
  // The same as UseTransform(QTransform()), without building and comparing
  // a matrix on every line.
  void UseIdentity();

  // Lines already mapped to pixel coordinates, drawn with the current pen.
  // They are gathered and drawn in one call (Qt strokes a batch much faster
  // than single lines): before the pen or the transform changes, before
  // anything else is drawn or the painter is handed out, and before anyone
  // reads the picture's pixels (Picture::Internals), so nobody ever sees the
  // picture without them.
  void QueueLine(const QLineF& line);
  void FlushLines();

 private:
  std::unique_ptr<QPainter> owned_;
  QPainter* painter_;
  bool penValid_ = false;
  Color penColor_;
  double penSize_ = 0;
  bool transformValid_ = false;
  bool transformIsIdentity_ = false;
  QTransform transform_;
  std::vector<QLineF> pendingLines_;
};

QColor ToQColor(Color color);

}  // namespace framework
