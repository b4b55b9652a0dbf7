#pragma once

#include <QImage>

#include "framework/graphics.h"
#include "framework/picture.h"

namespace framework {

struct Picture::Impl {
  QImage image;
  Ref<framework::Graphics> graphics;  // made on first use, drawing into image
};

}  // namespace framework
