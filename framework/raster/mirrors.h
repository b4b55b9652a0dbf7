#pragma once

// Symmetric batches: the strokes of a symmetric drawing come with their
// mirror images about the surface's centre lines, whose coverage is the
// first one's read upside down or right to left.

#include <cstdint>
#include <span>
#include <vector>

#include "framework/raster/raster.h"

namespace framework::raster {

// What to do with each segment of a batch: the kMirror... images of it to
// cover along with it, or kDrawnWithAnother when an earlier segment's
// images include it. Two segments are mirror images when their end points,
// in the same order, mirror each other to within a millionth of a pixel.
constexpr std::uint8_t kDrawnWithAnother = 0x80;
void FindMirrors(std::span<const Segment> segments, Point centre, std::vector<std::uint8_t>& roles);

}  // namespace framework::raster
