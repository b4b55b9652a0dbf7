#pragma once

// The pixel kernel, written once for L pixels at a time with the compiler's
// vector types: each kernel translation unit instantiates it for the vector
// width its instruction set handles (1 for plain scalar code). All widths do
// the same single-precision operations in the same order on each pixel, so
// they give the same pixels.
//
// Everything here has internal linkage, and no library template is used:
// each kernel translation unit is compiled for its own instruction set, and
// none of its code may stand in for another's at link time.

#include <cstdint>
#include <cstring>
#include <type_traits>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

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
  const StripSpan& s0 = shape.span[0];
  const StripSpan& s1 = shape.span[1];
  const double low = Larger(Larger(s0.low + s0.slope * y, s1.low + s1.slope * y), 0.0);
  const double high = Smaller(Smaller(s0.high + s0.slope * y, s1.high + s1.slope * y), width);
  if (!(low < high)) return {0, 0};
  // Both lie in [0, width]: truncating rounds down.
  const int end = static_cast<int>(high);
  return {static_cast<int>(low), end < high ? end + 1 : end};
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
  static F Min(F a, F b) {
#if defined(__AVX__)
    if constexpr (L == 8) return _mm256_min_ps(a, b);
#endif
#if defined(__SSE2__)
    if constexpr (L == 4) return _mm_min_ps(a, b);
#endif
    return a < b ? a : b;
  }
  static F Max(F a, F b) {
#if defined(__AVX__)
    if constexpr (L == 8) return _mm256_max_ps(a, b);
#endif
#if defined(__SSE2__)
    if constexpr (L == 4) return _mm_max_ps(a, b);
#endif
    return a > b ? a : b;
  }
  static F Abs(F a) {
    U bits;
    std::memcpy(&bits, &a, sizeof bits);
    bits &= 0x7FFFFFFFu;
    std::memcpy(&a, &bits, sizeof a);
    return a;
  }

  // One strip's numbers in every lane, loaded once per shape.
  struct Strip {
    F nx, half, minusHalf, halfSum, sum, a, b, halfB, inverseA, inverseTwoAB;
    float ny, offset;

    explicit Strip(const StripCoverage& s)
        : nx(Splat(s.nx)), half(Splat(s.half)), minusHalf(Splat(-s.half)), halfSum(Splat(s.halfSum)),
          sum(Splat(s.sum)), a(Splat(s.a)), b(Splat(s.b)), halfB(Splat(s.halfB)), inverseA(Splat(s.inverseA)),
          inverseTwoAB(Splat(s.inverseTwoAB)), ny(s.ny), offset(s.offset) {}
  };

  struct Colour {
    U redBlue, alphaGreen;
    F alpha;
  };

  // The share of a pixel on the inner side of an edge at signed distance d
  // from its centre: 0 below -halfSum, 1 above halfSum, a quadratic over the
  // first and last b of the way and a straight line in between.
  static F EdgeShare(F d, const Strip& s) {
    const F e = Min(Max(d + s.halfSum, F{}), s.sum);
    const F below = Max(s.b - e, F{});
    const F above = Max(e - s.a, F{});
    return (e - s.halfB) * s.inverseA + (below - above) * (below + above) * s.inverseTwoAB;
  }

  static F StripShare(F d, const Strip& s, bool thin) {
    const F distance = Abs(d);
    F share = EdgeShare(s.half - distance, s);
    if (thin) share = share - EdgeShare(s.minusHalf - distance, s);
    return share;
  }

  // Multiplies the two 16-bit halves of each lane by the same halves of
  // `factor`; no product may exceed 16 bits.
  static U MultiplyHalves(U pairs, U factor) {
    if constexpr (L == 1) {
      return pairs * (factor & 0xFFFFu);
    } else {
      typedef std::uint16_t Halves __attribute__((vector_size(4 * L)));
      Halves product;
      std::memcpy(&product, &pairs, sizeof product);
      Halves by;
      std::memcpy(&by, &factor, sizeof by);
      product *= by;
      std::memcpy(&pairs, &product, sizeof pairs);
      return pairs;
    }
  }

  // Source-over of the colour onto L pixels, two channels at a time in the
  // halves of each 32-bit lane: out = colour * c + pixel * keep, c the
  // coverage and keep = 1 - alpha * c. An opaque colour takes c in 256ths
  // (keep = 256 - c) and divides by 256; a translucent one takes c in 255ths
  // and keep = 255 - round(alpha * c / 255) and divides by 255, so that an
  // opaque pixel stays opaque. No sum exceeds 16 bits because the colour's
  // channels do not exceed its alpha.
  struct Weights {
    U cover, keep;  // each in both halves
  };

  template <bool Opaque>
  static Weights WeightsOf(F coverage, F alpha) {
    U c, keep;
    if constexpr (Opaque) {
      c = Convert<U>(Convert<I>(coverage * 256.0f + 0.5f));
      keep = 256u - c;
    } else {
      const I rounded = Convert<I>(coverage * 255.0f + 0.5f);
      c = Convert<U>(rounded);
      keep = 255u - Convert<U>(Convert<I>(Convert<F>(rounded) * alpha * (1.0f / 255) + 0.5f));
    }
    return {c | c << 16, keep | keep << 16};
  }

  // Both halves of each lane divided by 255, rounded.
  static U DivideBy255(U pairs) {
    pairs += 0x00800080u;
    pairs += pairs >> 8 & 0x00FF00FFu;
    return pairs >> 8 & 0x00FF00FFu;
  }

  template <bool Opaque>
  static U Blend(U pixels, const Weights& w, const Colour& colour) {
    const U redBlue = MultiplyHalves(colour.redBlue, w.cover) + MultiplyHalves(pixels & 0x00FF00FFu, w.keep);
    const U alphaGreen = MultiplyHalves(colour.alphaGreen, w.cover) + MultiplyHalves(pixels >> 8 & 0x00FF00FFu, w.keep);
    if constexpr (Opaque)
      return ((redBlue + 0x00800080u) >> 8 & 0x00FF00FFu) | ((alphaGreen + 0x00800080u) & 0xFF00FF00u);
    else
      return DivideBy255(redBlue) | DivideBy255(alphaGreen) << 8;
  }

  struct Prepared {
    Strip strip0, strip1;
    Colour colour;
    int originX;
    bool thin;
  };

  // The weights of the pixels [from, end) of a row at x .. x + L - 1; the
  // others get none.
  template <bool Opaque>
  static Weights Coverage(int x, int from, int end, const Prepared& p, F row0, F row1) {
    const I index = LaneIndex<I, L>() + x;
    const F local = Convert<F>(index - p.originX);
    const F share = StripShare(local * p.strip0.nx + row0, p.strip0, p.thin) *
                    StripShare(local * p.strip1.nx + row1, p.strip1, p.thin);
    const F coverage = ((index >= from) & (index < end)) ? Min(Max(share, F{}), Splat(1)) : F{};
    return WeightsOf<Opaque>(coverage, p.colour.alpha);
  }

  template <bool Opaque>
  static void BlendInto(std::uint32_t* at, const Weights& w, const Colour& colour) {
    U pixels;
    std::memcpy(&pixels, at, sizeof pixels);
    pixels = Blend<Opaque>(pixels, w, colour);
    std::memcpy(at, &pixels, sizeof pixels);
  }

  static U Reversed(U v) {
    if constexpr (L == 4) return __builtin_shufflevector(v, v, 3, 2, 1, 0);
    if constexpr (L == 8) return __builtin_shufflevector(v, v, 7, 6, 5, 4, 3, 2, 1, 0);
    return v;
  }

  // Covers the shape's pixels on rows [rowBegin, rowEnd) of the target, and
  // the mirror images of them that `mirrors` asks for, with the same weights.
  // A surface narrower than L is covered a pixel at a time.
  static void Cover(const Shape& shape, const Surface& target, const Paint& paint, int rowBegin, int rowEnd,
                    unsigned mirrors) {
    if (target.width < L) return Kernel<1>::Cover(shape, target, paint, rowBegin, rowEnd, mirrors);
    if (paint.alpha == 255)
      CoverRows<true>(shape, target, paint, rowBegin, rowEnd, mirrors);
    else
      CoverRows<false>(shape, target, paint, rowBegin, rowEnd, mirrors);
  }

  // The vectors of a row read right to left onto the mirrored row.
  template <bool Opaque>
  static void BlendReversed(std::uint32_t* row, const Weights* weights, const int* starts, int count, int width,
                            const Colour& colour) {
    for (int i = 0; i < count; ++i) {
      const Weights reversed{Reversed(weights[i].cover), Reversed(weights[i].keep)};
      BlendInto<Opaque>(row + width - L - starts[i], reversed, colour);
    }
  }

  // A row is covered in pieces of this many pixels: the shape's own pixels
  // of a piece first, then each mirror image of them in turn, so that every
  // kernel blends each pixel in the same order.
  static constexpr int kPiece = 256;

  template <bool Opaque>
  static void CoverRows(const Shape& shape, const Surface& target, const Paint& paint, int rowBegin, int rowEnd,
                        unsigned mirrors) {
    const Prepared p{Strip(shape.cover[0]), Strip(shape.cover[1]),
                     Colour{U{} + paint.redBlue, U{} + paint.alphaGreen, Splat(paint.alpha)}, shape.originX,
                     shape.thin};
    Weights weights[kPiece / L];
    int starts[kPiece / L];
    const int end = rowEnd < shape.rowEnd ? rowEnd : shape.rowEnd;
    for (int y = rowBegin > shape.rowBegin ? rowBegin : shape.rowBegin; y < end; ++y) {
      const Span span = RowSpan(shape, y, target.width);
      const float localY = static_cast<float>(y - shape.originY);
      const F row0 = Splat(localY * p.strip0.ny + p.strip0.offset);
      const F row1 = Splat(localY * p.strip1.ny + p.strip1.offset);
      std::uint32_t* row = target.pixels + y * target.stride;
      std::uint32_t* across = target.pixels + (target.height - 1 - y) * target.stride;
      for (int piece = span.begin; piece < span.end; piece += kPiece) {
        const int pieceEnd = span.end - piece < kPiece ? span.end : piece + kPiece;
        int count = 0;
        for (int x = piece; x < pieceEnd; x += L, ++count) {
          // The last vector of a row ends at the surface's edge.
          starts[count] = x < target.width - L ? x : target.width - L;
          weights[count] = Coverage<Opaque>(starts[count], x, pieceEnd, p, row0, row1);
          BlendInto<Opaque>(row + starts[count], weights[count], p.colour);
        }
        if (mirrors & kMirrorAcross)
          for (int i = 0; i < count; ++i) BlendInto<Opaque>(across + starts[i], weights[i], p.colour);
        if (mirrors & kMirrorSideways) BlendReversed<Opaque>(row, weights, starts, count, target.width, p.colour);
        if (mirrors & kMirrorBoth) BlendReversed<Opaque>(across, weights, starts, count, target.width, p.colour);
      }
    }
  }
};

}  // namespace
}  // namespace framework::raster
