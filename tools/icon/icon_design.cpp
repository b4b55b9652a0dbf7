#include "icon_design.h"

#include <algorithm>

namespace prismelle::tools {
namespace {

enum Colour { kBackground = 0, kRed = 1, kOrange = 2, kBlue = 3, kGreen = 4 };

// Tiles at least this many pixels wide get a one-pixel grout border so they read as tiles.
constexpr int kSmallestGroutedTile = 8;

// Distance of a tile from the grid's middle line: 0 for the two tiles next to it.
int FoldedTileIndex(int tile) {
  constexpr int half = kTileGridSize / 2;
  return tile < half ? half - 1 - tile : tile - half;
}

// The design of one quarter; the other three are its mirror images.
Colour QuarterTileColour(int u, int v) {
  const int ring = u + v;
  const int outer = std::max(u, v);
  const int inner = std::min(u, v);
  if (ring <= 1) return kRed;
  if (ring == 3) return kOrange;
  if (ring == 5 && inner >= 1) return kBlue;
  if (u == v && outer >= 4) return kGreen;
  if (outer == 7 && inner % 2 == 0) return inner % 4 == 0 ? kOrange : kRed;
  if (ring == 8 && inner >= 2) return kGreen;
  if (outer == 5 && inner == 0) return kBlue;
  return kBackground;
}

bool IsGrout(int offsetInTile, int tilePixels) {
  return tilePixels >= kSmallestGroutedTile &&
         (offsetInTile == 0 || offsetInTile == tilePixels - 1);
}

}  // namespace

int DesignColourIndexAt(int x, int y, int size) {
  const int tilePixels = size / kTileGridSize;
  if (IsGrout(x % tilePixels, tilePixels) || IsGrout(y % tilePixels, tilePixels)) {
    return kBackground;
  }
  return QuarterTileColour(FoldedTileIndex(x / tilePixels), FoldedTileIndex(y / tilePixels));
}

}  // namespace prismelle::tools
