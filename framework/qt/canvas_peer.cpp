#include <QCoreApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <optional>

#include "framework/backend/toolkit.h"
#include "framework/controls/desktop_canvas.h"
#include "framework/qt/control_peer.h"
#include "framework/qt/painter_surface.h"

namespace framework::qt {
namespace {

// Pointer moves that the platform delivers while the canvas is still busy
// with the previous one are merged: once a move has been handled, further
// moves that arrive before the event loop comes back to posted events only
// replace one waiting position, which is handled when the loop catches up.
// Handled moves are handled exactly as they would be otherwise; only the
// positions in between are skipped. Any other event flushes the waiting move
// first, so that it keeps its place before presses, keys, resizes and paints.
class CanvasWidget : public ForwardingWidget<DesktopCanvas, QWidget> {
 public:
  explicit CanvasWidget(DesktopCanvas* owner) : ForwardingWidget(owner) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  bool event(QEvent* event) override {
    if (event->type() != CaughtUpEvent()) return QWidget::event(event);
    caughtUpPosted_ = false;
    HandleWaitingMove();
    return true;
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!IsPointerMovement(event->type()) && event->type() != CaughtUpEvent()) HandleWaitingMove();
    return QWidget::eventFilter(watched, event);
  }

  // The events one pointer move gives rise to on its way to the canvas.
  static bool IsPointerMovement(QEvent::Type type) { return type == QEvent::MouseMove || type == QEvent::HoverMove; }

  void mousePressEvent(QMouseEvent* event) override {
    if (!owner_ || event->buttons() != event->button()) return;
    const QPoint p = event->position().toPoint();
    owner_->PointerPressed(p.x(), p.y());
  }

  void mouseMoveEvent(QMouseEvent* event) override {
    if (!owner_) return;
    const QPoint p = event->position().toPoint();
    if (event->buttons() == Qt::NoButton) {
      MoveTo(p);
    } else {
      HandleWaitingMove();
      owner_->PointerMoved(p.x(), p.y(), true);
    }
  }

  void mouseReleaseEvent(QMouseEvent* event) override {
    if (!owner_ || event->buttons() != Qt::NoButton) return;
    const QPoint p = event->position().toPoint();
    owner_->PointerReleased(p.x(), p.y());
  }

  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    if (!owner_) return;
    HandleWaitingMove();
    std::vector<Rect> areas;
    for (const QRect& r : event->region()) areas.push_back({r.x(), r.y(), r.width(), r.height()});
    PainterSurface surface(painter);
    owner_->Paint(surface, width(), height(), areas);
  }

 private:
  static QEvent::Type CaughtUpEvent() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
  }

  void MoveTo(QPoint p) {
    if (caughtUpPosted_) {
      if (!waitingMove_) qApp->installEventFilter(this);
      waitingMove_ = p;
      return;
    }
    HandleMove(p);
  }

  void HandleMove(QPoint p) {
    if (!owner_) return;
    owner_->PointerMoved(p.x(), p.y(), false);
    if (!caughtUpPosted_) {
      QCoreApplication::postEvent(this, new QEvent(CaughtUpEvent()));
      caughtUpPosted_ = true;
    }
  }

  void HandleWaitingMove() {
    if (!waitingMove_) return;
    const QPoint p = *waitingMove_;
    waitingMove_.reset();
    qApp->removeEventFilter(this);
    HandleMove(p);
  }

  bool caughtUpPosted_ = false;
  std::optional<QPoint> waitingMove_;
};

class CanvasPeer : public WidgetPeer<backend::CanvasPeer, CanvasWidget> {
 public:
  using WidgetPeer::WidgetPeer;
};

}  // namespace
}  // namespace framework::qt

namespace framework::backend {

std::unique_ptr<backend::CanvasPeer> NewCanvasPeer(DesktopCanvas& owner) {
  return std::make_unique<qt::CanvasPeer>(owner);
}

}  // namespace framework::backend
