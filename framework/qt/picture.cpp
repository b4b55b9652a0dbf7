/*
 * Backs a picture with a transparent premultiplied ARGB32 QImage and, once asked for, one shared
 * Graphics whose painter draws into that image. Internals flushes the Graphics' pending lines
 * first, so code reading the image sees everything drawn so far.
 */
#include "framework/picture.h"

#include <string>

#include "framework/exceptions.h"
#include "framework/qt/graphics_impl.h"
#include "framework/qt/picture_impl.h"

namespace framework {
namespace {

void CheckSide(std::int64_t side, const char* which) {
  if (side < 1 || side > Picture::kMaximumSide)
    throw OutOfBoundsException(std::string("Picture ") + which + " " + std::to_string(side) +
                               " is outside 1 to 32767");
}

}  // namespace

Picture::Picture(std::int64_t width, std::int64_t height) : impl_(std::make_unique<Impl>()) {
  CheckSide(width, "width");
  CheckSide(height, "height");
  impl_->image = QImage(static_cast<int>(width), static_cast<int>(height), QImage::Format_ARGB32_Premultiplied);
  // A null image means the allocation failed.
  if (impl_->image.isNull()) throw OutOfBoundsException("Not enough memory for a picture of this size");
  // A new QImage's pixels are uninitialised.
  impl_->image.fill(Qt::transparent);
}

Picture::~Picture() {
  // A context the program still holds must not draw into freed pixels.
  if (impl_->graphics) impl_->graphics->Internals().EndDrawing();
}

Picture::Impl& Picture::Internals() const {
  if (impl_->graphics) impl_->graphics->Internals().FlushLines();
  return *impl_;
}

std::int64_t Picture::Width() const { return impl_->image.width(); }
std::int64_t Picture::Height() const { return impl_->image.height(); }

// Made on the first call; every later call returns the same Graphics, which callers may keep past
// the picture's life.
Ref<framework::Graphics> Picture::Graphics() {
  if (!impl_->graphics) {
    auto painter = std::make_unique<QPainter>(&impl_->image);
    impl_->graphics = std::make_shared<framework::Graphics>(std::make_unique<framework::Graphics::Impl>(
        std::move(painter), impl_->image.width(), impl_->image.height()));
  }
  return impl_->graphics;
}

namespace {
// The class table has no parent class.
ClassTableSlot pictureClass([] { return ClassTableBuilder("Picture", nullptr).Build(); });
}  // namespace

const ClassTable& Picture::Lookup() { return pictureClass.Get(); }

}  // namespace framework
