#include <QMouseEvent>
#include <QPainter>

#include "framework/desktop_image_viewer.h"
#include "framework/picture.h"
#include "framework/qt/control_peer.h"
#include "framework/qt/painter_surface.h"
#include "framework/qt/peers.h"

namespace framework::qt {
namespace {

class ImageViewerWidget : public ForwardingWidget<DesktopImageViewer, QWidget> {
 public:
  explicit ImageViewerWidget(DesktopImageViewer* owner) : ForwardingWidget(owner) {}

  void SetPicture(const Picture* picture) {
    picture_ = picture;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!picture_) return;
    const QImage image = WrapPixels(*picture_);
    const QPoint topLeft((width() - image.width()) / 2, (height() - image.height()) / 2);
    QPainter(this).drawImage(topLeft, image);
  }

  void mousePressEvent(QMouseEvent* event) override {
    if (!owner_) return;
    const QPoint p = event->position().toPoint();
    owner_->PointerPressed(p.x(), p.y());
  }

 private:
  const Picture* picture_ = nullptr;
};

class ImageViewerPeer : public WidgetPeer<backend::ImageViewerPeer, ImageViewerWidget> {
 public:
  using WidgetPeer::WidgetPeer;
  ~ImageViewerPeer() override {
    if (Widget()) W().SetPicture(nullptr);  // the widget may stay a while; the picture may not
  }

  void SetPicture(const Picture* picture) override { W().SetPicture(picture); }
};

}  // namespace

std::unique_ptr<backend::ImageViewerPeer> NewImageViewerPeer(DesktopImageViewer& owner) {
  return std::make_unique<ImageViewerPeer>(owner);
}

}  // namespace framework::qt
