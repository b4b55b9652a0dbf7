#pragma once

#include <QPoint>
#include <vector>

#include "drawing/window1.h"

namespace bench {

// How far the main window's hue moves with each drawn mouse move.
constexpr double kHueStep = 0.005;

// The program's main window with a canvas, and so a buffer, of exactly
// width x height pixels.
Window1& MainWindowOfSize(int width, int height);

// A closed pointer path around the centre of a width x height canvas in
// steps of a few pixels, as a hand moving the mouse delivers them.
std::vector<QPoint> StrokePath(int width, int height);

}  // namespace bench
