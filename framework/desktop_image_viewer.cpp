#include "framework/desktop_image_viewer.h"

#include "framework/backend/toolkit.h"
#include "framework/picture.h"
#include "framework/runtime.h"

namespace framework {

void DesktopImageViewer::Constructor() { SetPeer(backend::ActiveToolkit().NewImageViewer(*this)); }

void DesktopImageViewer::SetImage(const Ref<Picture>& image) {
  // The viewer reads the pixels whenever it paints: the picture it shows is
  // held until the next one is in place.
  static_cast<backend::ImageViewerPeer&>(Peer()).SetPicture(image.get());
  image_ = image;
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
