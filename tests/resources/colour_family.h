#pragma once

#include <algorithm>
#include <cmath>

#include "icon_bitmap.h"

namespace resources_test {

// What a person would call a pixel's colour: the icon's tiles are red, orange, blue and
// green on a pale, nearly grey background.
enum class ColourFamily { kBackground, kRed, kOrange, kGreen, kBlue, kOther };

inline ColourFamily FamilyOf(const Bgra& pixel) {
  const double blue = pixel[0] / 255.0, green = pixel[1] / 255.0, red = pixel[2] / 255.0;
  const double high = std::max({red, green, blue});
  const double chroma = high - std::min({red, green, blue});
  if (high > 0.8 && chroma < 0.2) return ColourFamily::kBackground;
  if (chroma < 0.4) return ColourFamily::kOther;
  double hue = 0;  // degrees
  if (high == red) hue = 60 * std::fmod((green - blue) / chroma + 6, 6.0);
  else if (high == green) hue = 60 * ((blue - red) / chroma + 2);
  else hue = 60 * ((red - green) / chroma + 4);
  if (hue < 15 || hue >= 345) return ColourFamily::kRed;
  if (hue >= 20 && hue < 45) return ColourFamily::kOrange;
  if (hue >= 90 && hue < 160) return ColourFamily::kGreen;
  if (hue >= 200 && hue < 250) return ColourFamily::kBlue;
  return ColourFamily::kOther;
}

}  // namespace resources_test
