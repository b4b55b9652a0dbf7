#pragma once

#include <memory>

#include "framework/backend/drawing.h"

namespace framework {
class Picture;
}

namespace framework::win32 {

// A drawing surface on a picture's own pixels, drawn by the framework's
// rasterizer: the same pixels as on every platform.
std::unique_ptr<backend::DrawingSurface> RasterSurfaceOn(Picture& picture);

}  // namespace framework::win32
