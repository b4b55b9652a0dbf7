/*
 * The Qt peer for DesktopImageViewer: a widget that paints a Picture it does not own at an offset
 * and passes mouse presses to its owner. The peer only hands the picture pointer to the widget, so
 * on destruction it clears that pointer, because the widget may outlive it.
 */
#include <QMouseEvent>
#include <QPainter>

#include "framework/backend/toolkit.h"
#include "framework/controls/desktop_image_viewer.h"
#include "framework/pictures/picture.h"
#include "framework/qt/control_peer.h"
#include "framework/qt/painter_surface.h"

namespace framework::qt {
namespace {

class ImageViewerWidget : public ForwardingWidget<DesktopImageViewer, QWidget> {
 public:
  explicit ImageViewerWidget(DesktopImageViewer* owner) : ForwardingWidget(owner) {}

  void SetPicture(const Picture* picture, QPoint topLeft) {
    picture_ = picture;
    topLeft_ = topLeft;
    // Repaints later, through paintEvent, with the new picture and offset.
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!picture_) return;
    // Drawn unscaled, with its top-left corner at topLeft_ in widget coordinates.
    QPainter(this).drawImage(topLeft_, WrapPixels(*picture_));
  }

  void mousePressEvent(QMouseEvent* event) override {
    // With no owner left, presses are ignored.
    if (!owner_) return;
    const QPoint p = event->position().toPoint();
    owner_->PointerPressed(p.x(), p.y());
  }

 private:
  const Picture* picture_ = nullptr;
  QPoint topLeft_;
};

class ImageViewerPeer : public WidgetPeer<backend::ImageViewerPeer, ImageViewerWidget> {
 public:
  using WidgetPeer::WidgetPeer;
  ~ImageViewerPeer() override {
    if (Widget()) W().SetPicture(nullptr, {});  // the widget may stay a while; the picture may not
  }

  void SetPicture(const Picture* picture, std::int64_t left, std::int64_t top) override {
    W().SetPicture(picture, QPoint(static_cast<int>(left), static_cast<int>(top)));
  }
};

}  // namespace
}  // namespace framework::qt

namespace framework::backend {

// The backend's factory for image viewer peers, each bound to its owner.
std::unique_ptr<backend::ImageViewerPeer> NewImageViewerPeer(DesktopImageViewer& owner) {
  return std::make_unique<qt::ImageViewerPeer>(owner);
}

}  // namespace framework::backend
