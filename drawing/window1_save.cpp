// Saving the drawing as a PNG file.

#include "drawing/window1.h"

void Window1::SaveBufferAsPNG() {}
