#include "framework/controls/desktop_image_viewer.h"

#include "framework/backend/toolkit.h"
#include "framework/pictures/picture.h"
#include "framework/runtime/runtime.h"

namespace framework {

void DesktopImageViewer::Constructor() { SetPeer(backend::NewImageViewerPeer(*this)); }

void DesktopImageViewer::SetImage(const Ref<Picture>& image) {
  // The viewer reads the pixels whenever it paints: the picture it shows is
  // held until the next one is in place.
  ShowImage(image);
  image_ = image;
}

// The picture's centre lies on the viewer's; a picture larger than the
// viewer is cut off evenly on both sides.
void DesktopImageViewer::ShowImage(const Ref<Picture>& image) {
  auto& peer = static_cast<backend::ImageViewerPeer&>(Peer());
  if (!image) return peer.SetPicture(nullptr, 0, 0);
  peer.SetPicture(image.get(), (Width() - image->Width()) / 2, (Height() - image->Height()) / 2);
}

void DesktopImageViewer::GeometryChanged() {
  if (image_) ShowImage(image_);
}

bool DesktopImageViewer::PointerPressed(std::int64_t x, std::int64_t y) {
  return mouseDown_ && DispatchReturning([&] { return mouseDown_(*this, x, y); });
}

namespace {
ClassTableSlot imageViewerClass([] {
  return ClassTableBuilder("DesktopImageViewer", &PluginControl::Lookup())
      .Factory([] { return Ref<Object>(std::make_shared<DesktopImageViewer>()); })
      .Build();
});
}  // namespace

const ClassTable& DesktopImageViewer::Lookup() { return imageViewerClass.Get(); }

}  // namespace framework
