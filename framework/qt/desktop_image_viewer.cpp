/*
 * Shows a picture centred and unscaled in a plain QWidget, and forwards mouse presses to the
 * owner's MouseDown handler. SetImage stores the picture and schedules a repaint, and paintEvent
 * reads it back through Image().
 */
#include "framework/desktop_image_viewer.h"

#include <QMouseEvent>
#include <QPainter>

#include "framework/picture.h"
#include "framework/qt/control_impl.h"
#include "framework/qt/picture_impl.h"
#include "framework/runtime.h"

namespace framework {
namespace {

class ImageViewerWidget : public ForwardingWidget<DesktopImageViewer, QWidget> {
 public:
  explicit ImageViewerWidget(DesktopImageViewer* owner) : ForwardingWidget(owner) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!owner_ || !owner_->Image()) return;
    const QImage& image = owner_->Image()->Internals().image;
    // Centring uses integer division: a 50x40 image in a 200x100 widget lands at (75, 30). A
    // 300-wide image in a 200-wide widget gets x = -50 and is cropped evenly on both sides.
    const QPoint topLeft((width() - image.width()) / 2, (height() - image.height()) / 2);
    QPainter(this).drawImage(topLeft, image);
  }

  void mousePressEvent(QMouseEvent* event) override {
    if (!owner_) return;
    const QPoint p = event->position().toPoint();
    owner_->RaiseMouseDown(p.x(), p.y());
  }
};

}  // namespace

void DesktopImageViewer::Constructor() { SetImpl(MakeControlImpl<ImageViewerWidget>(this)); }

void DesktopImageViewer::SetImage(const Ref<Picture>& image) {
  image_ = image;
  Internals().widget->update();
}

bool DesktopImageViewer::RaiseMouseDown(std::int64_t x, std::int64_t y) {
  // Returns false when there is no handler, otherwise the handler's result; the widget ignores
  // that value.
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
