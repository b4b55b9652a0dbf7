#pragma once

// Pixels for the rasterizer to draw into, fenced by guard pixels that it must
// never touch, and the slow reference the rasterizer is measured against.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/raster/raster.h"

namespace raster_test {

using framework::raster::Point;

constexpr std::uint32_t kOpaqueBlack = 0xFF000000u;

class TestSurface {
 public:
  TestSurface(int width, int height, std::uint32_t background = kOpaqueBlack);
  framework::raster::Surface Surface() { return {&pixels_[Index(0, 0)], width_, height_, stride_}; }
  framework::raster::ConstSurface Const() const { return {&pixels_[Index(0, 0)], width_, height_, stride_}; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  std::uint32_t At(int x, int y) const { return pixels_[Index(x, y)]; }
  void Set(int x, int y, std::uint32_t pixel) { pixels_[Index(x, y)] = pixel; }
  // Whether every pixel outside the surface (the row ends up to the stride
  // and the rows above and below) is as it was made.
  bool GuardsIntact() const;
  bool operator==(const TestSurface& other) const { return pixels_ == other.pixels_; }

 private:
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y + 1) * stride_ + x; }
  int width_, height_;
  int stride_;
  std::vector<std::uint32_t> pixels_;
};

// The share of pixel (x, y) inside a region, from 16 x 16 samples.
double SampledCoverage(const std::function<bool(Point)>& inside, int x, int y);

// Whether p lies in the pen's rectangle of a segment (square caps).
bool InPenRectangle(const framework::raster::Segment& segment, double penWidth, Point p);

// Source-over of a premultiplied colour at the given coverage, in double
// precision, rounded to the nearest level.
std::uint32_t ExactBlend(std::uint32_t target, std::uint32_t colour, double coverage);

// How far a drawn surface is from the expected one over the pixels either
// changed from the background: the largest and the mean channel difference.
struct Difference {
  int largest = 0;
  double mean = 0;
  int touched = 0;
  std::string worst;  // where the largest difference is
};
Difference Compare(const TestSurface& drawn, const TestSurface& expected, std::uint32_t background);

}  // namespace raster_test
