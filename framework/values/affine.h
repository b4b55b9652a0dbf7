#pragma once

#include <cmath>

#include "framework/values/geometry.h"

namespace framework {

// An affine transformation x' = m11 x + m21 y + dx, y' = m12 x + m22 y + dy,
// kept as plain numbers: saving, restoring and composing it costs a few
// multiplications.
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
  PointF Map(double x, double y) const { return {m11 * x + m21 * y + dx, m12 * x + m22 * y + dy}; }
  bool IsIdentity() const { return m11 == 1 && m12 == 0 && m21 == 0 && m22 == 1 && dx == 0 && dy == 0; }
  bool operator==(const Affine& other) const {
    return m11 == other.m11 && m12 == other.m12 && m21 == other.m21 && m22 == other.m22 && dx == other.dx &&
           dy == other.dy;
  }
};

}  // namespace framework
