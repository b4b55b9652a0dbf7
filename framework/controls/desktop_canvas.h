#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "framework/controls/desktop_ui_control.h"
#include "framework/values/geometry.h"

namespace framework {

class Graphics;
namespace backend {
class DrawingSurface;
}

// A control the program paints itself, with mouse events.
class DesktopCanvas : public DesktopUIControl {
 public:
  static const ClassTable& Lookup();
  const ClassTable& ClassInfo() const override { return Lookup(); }
  void Constructor() override;

  using MouseHandler = std::function<bool(DesktopCanvas&, std::int64_t x, std::int64_t y)>;
  using MoveHandler = std::function<void(DesktopCanvas&, std::int64_t x, std::int64_t y)>;
  using PaintHandler = std::function<void(DesktopCanvas&, Graphics&, const std::vector<Rect>& areas)>;

  // MouseDown answers whether the press was consumed; after a consumed press,
  // movement with the button held raises MouseDrag and the release MouseUp.
  void AddMouseDownHandler(MouseHandler handler) { mouseDown_ = std::move(handler); }
  void AddMouseMoveHandler(MoveHandler handler) { mouseMove_ = std::move(handler); }
  void AddMouseDragHandler(MoveHandler handler) { mouseDrag_ = std::move(handler); }
  void AddMouseUpHandler(MoveHandler handler) { mouseUp_ = std::move(handler); }
  void AddPaintHandler(PaintHandler handler) { paint_ = std::move(handler); }

  void SetAllowFocus(bool allow);

  // Called by the backend: the pointer over the canvas, canvas-local.
  // Only the first button pressed counts; a release that never arrived (the
  // pointer was grabbed elsewhere) does not block later presses.
  void PointerPressed(std::int64_t x, std::int64_t y);
  void PointerMoved(std::int64_t x, std::int64_t y, bool buttonHeld);
  void PointerReleased(std::int64_t x, std::int64_t y);
  // Paints the canvas through the surface; without a paint handler the
  // canvas stays as the backend leaves it.
  void Paint(backend::DrawingSurface& surface, double width, double height, const std::vector<Rect>& areas);

 protected:
  backend::FocusRule FocusRuleNow() const override { return {allowFocus_, allowFocus_ && TabStop()}; }

 private:
  bool allowFocus_ = false;
  MouseHandler mouseDown_;
  MoveHandler mouseMove_, mouseDrag_, mouseUp_;
  PaintHandler paint_;
  bool dragging_ = false;
};

}  // namespace framework
