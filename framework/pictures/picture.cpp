#include "framework/pictures/picture.h"

#include <string>

#include "framework/object/exceptions.h"
#include "framework/pictures/graphics.h"
#include "framework/pictures/picture_surface.h"

namespace framework {
namespace {

std::int64_t CheckSide(std::int64_t side, const char* which) {
  if (side < 1 || side > Picture::kMaximumSide)
    throw OutOfBoundsException(std::string("Picture ") + which + " " + std::to_string(side) +
                               " is outside 1 to 32767");
  return side;
}

}  // namespace

Picture::Picture(std::int64_t width, std::int64_t height)
    : width_(CheckSide(width, "width")), height_(CheckSide(height, "height")) {
  // Zeroed memory is fully transparent. An allocation that fails gives a
  // null result here rather than ending the process.
  pixels_.reset(static_cast<std::uint32_t*>(
      std::calloc(static_cast<std::size_t>(width_ * height_), sizeof(std::uint32_t))));
  if (!pixels_) throw OutOfBoundsException("Not enough memory for a picture of this size");
}

Picture::~Picture() {
  // A context the program still holds must not draw into freed pixels.
  if (graphics_) graphics_->EndDrawing();
}

const std::uint32_t* Picture::Pixels() const {
  if (graphics_) graphics_->FlushLines();
  return pixels_.get();
}

std::uint32_t* Picture::Pixels() {
  if (graphics_) graphics_->FlushLines();
  return pixels_.get();
}

Ref<framework::Graphics> Picture::Graphics() {
  if (!graphics_) {
    graphics_ = std::make_shared<framework::Graphics>(std::make_unique<PictureSurface>(*this),
                                                      static_cast<double>(width_), static_cast<double>(height_));
  }
  return graphics_;
}

namespace {
ClassTableSlot pictureClass([] { return ClassTableBuilder("Picture", nullptr).Build(); });
}  // namespace

const ClassTable& Picture::Lookup() { return pictureClass.Get(); }

}  // namespace framework
