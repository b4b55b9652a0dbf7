/*
 * Connects the backend's pointer and paint callbacks to the program's canvas handlers. A press
 * starts a drag only when a MouseDown handler exists and returns true. While dragging_ is set,
 * held-button moves go to MouseDrag and the next release goes to MouseUp, which clears it. Paint
 * wraps the backend surface in a Graphics for the paint handler's call.
 */
#include "framework/controls/desktop_canvas.h"

#include "framework/backend/toolkit.h"
#include "framework/pictures/graphics.h"
#include "framework/runtime/runtime.h"

namespace framework {

void DesktopCanvas::Constructor() { SetPeer(backend::NewCanvasPeer(*this)); }

void DesktopCanvas::SetAllowFocus(bool allow) {
  // The focus rule is built from allowFocus_, so the new value is handed to the peer at once.
  allowFocus_ = allow;
  ApplyFocusRule();
}

void DesktopCanvas::PointerPressed(std::int64_t x, std::int64_t y) {
  // Each press overwrites dragging_, so a release that was missed for an earlier press leaves
  // nothing behind.
  dragging_ = mouseDown_ && DispatchReturning([&] { return mouseDown_(*this, x, y); });
}

void DesktopCanvas::PointerMoved(std::int64_t x, std::int64_t y, bool buttonHeld) {
  if (!buttonHeld) {
    if (mouseMove_) Dispatch([&] { mouseMove_(*this, x, y); });
  } else if (dragging_ && mouseDrag_) {
    Dispatch([&] { mouseDrag_(*this, x, y); });
  }
}

void DesktopCanvas::PointerReleased(std::int64_t x, std::int64_t y) {
  if (!dragging_) return;
  dragging_ = false;
  if (mouseUp_) Dispatch([&] { mouseUp_(*this, x, y); });
}

void DesktopCanvas::Paint(backend::DrawingSurface& surface, double width, double height,
                          const std::vector<Rect>& areas) {
  Graphics g(surface, width, height);
  if (paint_) Dispatch([&] { paint_(*this, g, areas); });
  g.Detach();
}

namespace {
ClassTableSlot canvasClass([] {
  return ClassTableBuilder("DesktopCanvas", &DesktopUIControl::Lookup())
      .Properties({
          BooleanProperty("AllowFocus", &DesktopCanvas::SetAllowFocus),
          StoredProperty("AllowFocusRing", PropertyType::Boolean),
          StoredProperty("AllowTabs", PropertyType::Boolean),
      })
      .Factory([] { return Ref<Object>(std::make_shared<DesktopCanvas>()); })
      .Build();
});
}  // namespace

const ClassTable& DesktopCanvas::Lookup() { return canvasClass.Get(); }

}  // namespace framework
