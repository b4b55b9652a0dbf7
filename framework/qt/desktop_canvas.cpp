#include "framework/desktop_canvas.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "framework/graphics.h"
#include "framework/qt/control_impl.h"
#include "framework/qt/graphics_impl.h"
#include "framework/runtime.h"

namespace framework {
namespace {

class CanvasWidget : public ForwardingWidget<DesktopCanvas, QWidget> {
 public:
  explicit CanvasWidget(DesktopCanvas* owner) : ForwardingWidget(owner) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    if (!owner_ || dragging_) return;
    const QPoint p = event->position().toPoint();
    dragging_ = owner_->RaiseMouseDown(p.x(), p.y());
  }

  void mouseMoveEvent(QMouseEvent* event) override {
    if (!owner_) return;
    const QPoint p = event->position().toPoint();
    if (event->buttons() == Qt::NoButton)
      owner_->RaiseMouseMove(p.x(), p.y());
    else if (dragging_)
      owner_->RaiseMouseDrag(p.x(), p.y());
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
    std::vector<Rect> areas;
    for (const QRect& r : event->region()) areas.push_back({r.x(), r.y(), r.width(), r.height()});
    Graphics g(std::make_unique<Graphics::Impl>(&painter, width(), height()));
    owner_->RaisePaint(g, areas);
    g.Internals().Detach();
  }

 private:
  bool dragging_ = false;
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
