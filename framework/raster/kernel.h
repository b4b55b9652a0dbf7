#pragma once

// The pixel kernel, written once for L pixels at a time with the compiler's
// vector types: each kernel translation unit instantiates it for the vector
// width its instruction set handles (1 for plain scalar code). All widths do
// the same single-precision operations in the same order on each pixel, so
// they give the same pixels.
//
// Everything here has internal linkage: each kernel translation unit is
// compiled for its own instruction set, and none of its code may stand in
// for another's at link time.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "framework/raster/kernel_table.h"
#include "framework/raster/shape.h"

namespace framework::raster {
namespace {

double Smaller(double a, double b) { return a < b ? a : b; }
double Larger(double a, double b) { return a > b ? a : b; }

// The pixels [begin, end) of row y the shape may touch, inside the surface:
// the x-range of each strip over the row's height, intersected.
struct Span {
  int begin, end;
};

Span RowSpan(const Shape& shape, int y, int width) {
  double low = 0, high = width;
  for (const StripSpan& s : shape.span) {
    if (!s.limitsX) continue;
    const double top = s.edgeX + s.slope * y;
    const double bottom = top + s.slope;
    low = Larger(low, Smaller(top, bottom) + Smaller(0.0, s.width));
    high = Smaller(high, Larger(top, bottom) + Larger(0.0, s.width));
  }
  if (!(low < high)) return {0, 0};
  return {static_cast<int>(std::floor(low)), static_cast<int>(std::ceil(high))};
}

// L lanes of floats, of signed integers and of pixels; one lane is plain
// scalar code.
template <int L>
struct Lanes {
  typedef float F __attribute__((vector_size(4 * L)));
  typedef std::int32_t I __attribute__((vector_size(4 * L)));
  typedef std::uint32_t U __attribute__((vector_size(4 * L)));
};

template <>
struct Lanes<1> {
  using F = float;
  using I = std::int32_t;
  using U = std::uint32_t;
};

// Converts each lane's value, as static_cast does for one.
template <class To, class From>
To Convert(From v) {
  if constexpr (std::is_arithmetic_v<From>)
    return static_cast<To>(v);
  else
    return __builtin_convertvector(v, To);
}

// 0, 1, ..., L - 1.
template <class I, int L>
I LaneIndex() {
  std::int32_t values[L];
  for (int i = 0; i < L; ++i) values[i] = i;
  I index;
  std::memcpy(&index, values, sizeof index);
  return index;
}

template <int L>
struct Kernel {
  using F = typename Lanes<L>::F;
  using I = typename Lanes<L>::I;
  using U = typename Lanes<L>::U;

  static F Splat(float v) { return F{} + v; }
  static F Min(F a, F b) { return a < b ? a : b; }
  static F Max(F a, F b) { return a > b ? a : b; }
  static F Abs(F a) { return Max(a, -a); }

  // The share of a pixel on the inner side of an edge at signed distance d
  // from its centre: 0 below -halfSum, 1 above halfSum, a quadratic over the
  // first and last b of the way and a straight line in between.
  static F EdgeShare(F d, const StripCoverage& s) {
    const F e = Min(Max(d + s.halfSum, Splat(0)), Splat(s.sum));
    const F below = Max(s.b - e, Splat(0));
    const F above = Max(e - s.a, Splat(0));
    return (e - s.halfB) * s.inverseA + (below - above) * (below + above) * s.inverseTwoAB;
  }

  static F StripShare(F d, const StripCoverage& s, bool thin) {
    const F distance = Abs(d);
    F share = EdgeShare(s.half - distance, s);
    if (thin) share = share - EdgeShare(-s.half - distance, s);
    return share;
  }

  // Source-over of the colour at the given coverage onto L pixels.
  static U Blend(U pixels, F coverage, const Paint& paint) {
    const F keep = 1.0f - coverage * paint.alpha;
    U out{};
    for (int shift = 0, c = 0; shift < 32; shift += 8, ++c) {
      const I channel = Convert<I>((pixels >> shift) & 0xFFu);
      const F mixed = paint.channel[c] * coverage + Convert<F>(channel) * keep;
      const I rounded = Convert<I>(Min(mixed, Splat(255)) + 0.5f);
      out |= Convert<U>(rounded) << shift;
    }
    return out;
  }

  // Covers the pixels [from, end) of a row at x .. x + L - 1 (x may lie
  // before `from`: those pixels are loaded and stored unchanged).
  static void Pixels(std::uint32_t* row, int x, int from, int end, const Shape& shape, F row0, F row1,
                     const Paint& paint) {
    const I index = LaneIndex<I, L>() + x;
    const F local = Convert<F>(index - shape.originX);
    const StripCoverage& c0 = shape.cover[0];
    const StripCoverage& c1 = shape.cover[1];
    const F share = StripShare(local * c0.nx + row0, c0, shape.thin) *
                    StripShare(local * c1.nx + row1, c1, shape.thin);
    const F coverage = (index >= from) & (index < end) ? Min(Max(share, Splat(0)), Splat(1)) : Splat(0);
    U pixels;
    std::memcpy(&pixels, row + x, sizeof pixels);
    pixels = Blend(pixels, coverage, paint);
    std::memcpy(row + x, &pixels, sizeof pixels);
  }

  // Covers the shape's pixels on rows [rowBegin, rowEnd) of the target.
  // A surface narrower than L is covered a pixel at a time.
  static void Cover(const Shape& shape, const Surface& target, const Paint& paint, int rowBegin, int rowEnd) {
    if (target.width < L) return Kernel<1>::Cover(shape, target, paint, rowBegin, rowEnd);
    const int end = rowEnd < shape.rowEnd ? rowEnd : shape.rowEnd;
    for (int y = rowBegin > shape.rowBegin ? rowBegin : shape.rowBegin; y < end; ++y) {
      const Span span = RowSpan(shape, y, target.width);
      if (span.begin < span.end) Row(shape, target, paint, y, span);
    }
  }

  static void Row(const Shape& shape, const Surface& target, const Paint& paint, int y, Span span) {
    const float local = static_cast<float>(y - shape.originY);
    const F row0 = Splat(local * shape.cover[0].ny + shape.cover[0].offset);
    const F row1 = Splat(local * shape.cover[1].ny + shape.cover[1].offset);
    std::uint32_t* row = target.pixels + y * target.stride;
    for (int x = span.begin; x < span.end; x += L)
      Pixels(row, x < target.width - L ? x : target.width - L, x, span.end, shape, row0, row1, paint);
  }
};

}  // namespace
}  // namespace framework::raster
