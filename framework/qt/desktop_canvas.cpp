#include "framework/desktop_canvas.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <optional>

#include "framework/graphics.h"
#include "framework/qt/control_impl.h"
#include "framework/qt/graphics_impl.h"
#include "framework/runtime.h"

namespace framework {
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

  // Only the first button pressed raises MouseDown; a release that never
  // arrived (the pointer was grabbed elsewhere) does not block later presses.
  void mousePressEvent(QMouseEvent* event) override {
    if (!owner_ || event->buttons() != event->button()) return;
    const QPoint p = event->position().toPoint();
    dragging_ = owner_->RaiseMouseDown(p.x(), p.y());
  }

  void mouseMoveEvent(QMouseEvent* event) override {
    if (!owner_) return;
    const QPoint p = event->position().toPoint();
    if (event->buttons() == Qt::NoButton) {
      MoveTo(p);
    } else if (dragging_) {
      HandleWaitingMove();
      owner_->RaiseMouseDrag(p.x(), p.y());
    }
  }

  void mouseReleaseEvent(QMouseEvent* event) override {
    if (!owner_ || !dragging_ || event->buttons() != Qt::NoButton) return;
    dragging_ = false;
    const QPoint p = event->position().toPoint();
    owner_->RaiseMouseUp(p.x(), p.y());
  }

  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    if (!owner_) return;
    HandleWaitingMove();
    std::vector<Rect> areas;
    for (const QRect& r : event->region()) areas.push_back({r.x(), r.y(), r.width(), r.height()});
    Graphics g(std::make_unique<Graphics::Impl>(&painter, width(), height()));
    owner_->RaisePaint(g, areas);
    g.Internals().Detach();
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
    owner_->RaiseMouseMove(p.x(), p.y());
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

  bool dragging_ = false;
  bool caughtUpPosted_ = false;
  std::optional<QPoint> waitingMove_;
};

}  // namespace

void DesktopCanvas::Constructor() { SetImpl(MakeControlImpl<CanvasWidget>(this)); }

void DesktopCanvas::SetAllowFocus(bool allow) {
  Internals().widget->setFocusPolicy(allow ? Qt::StrongFocus : Qt::NoFocus);
}

bool DesktopCanvas::RaiseMouseDown(std::int64_t x, std::int64_t y) {
  return mouseDown_ && DispatchReturning([&] { return mouseDown_(*this, x, y); });
}

void DesktopCanvas::RaiseMouseMove(std::int64_t x, std::int64_t y) {
  if (mouseMove_) Dispatch([&] { mouseMove_(*this, x, y); });
}

void DesktopCanvas::RaiseMouseDrag(std::int64_t x, std::int64_t y) {
  if (mouseDrag_) Dispatch([&] { mouseDrag_(*this, x, y); });
}

void DesktopCanvas::RaiseMouseUp(std::int64_t x, std::int64_t y) {
  if (mouseUp_) Dispatch([&] { mouseUp_(*this, x, y); });
}

void DesktopCanvas::RaisePaint(Graphics& g, const std::vector<Rect>& areas) {
  if (paint_) Dispatch([&] { paint_(*this, g, areas); });
}

namespace {
ClassTableSlot canvasClass([] {
  return ClassTableBuilder("DesktopCanvas", &DesktopUIControl::Lookup())
      .Properties({
          BooleanProperty("AllowFocus", &DesktopCanvas::SetAllowFocus),
          BooleanProperty("AllowFocusRing", &DesktopCanvas::SetAllowFocusRing),
          BooleanProperty("AllowTabs", &DesktopCanvas::SetAllowTabs),
      })
      .Factory([] { return Ref<Object>(std::make_shared<DesktopCanvas>()); })
      .Build();
});
}  // namespace

const ClassTable& DesktopCanvas::Lookup() { return canvasClass.Get(); }

}  // namespace framework
