#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "framework/desktop_ui_control.h"
#include "framework/geometry.h"

namespace framework {

class Graphics;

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
  void SetAllowFocusRing(bool allow) { allowFocusRing_ = allow; }
  void SetAllowTabs(bool allow) { allowTabs_ = allow; }

  // Called by the toolkit side; each runs the program's handler, if any.
  bool RaiseMouseDown(std::int64_t x, std::int64_t y);
  void RaiseMouseMove(std::int64_t x, std::int64_t y);
  void RaiseMouseDrag(std::int64_t x, std::int64_t y);
  void RaiseMouseUp(std::int64_t x, std::int64_t y);
  // Without a paint handler the canvas stays as the toolkit leaves it.
  void RaisePaint(Graphics& g, const std::vector<Rect>& areas);

 private:
  MouseHandler mouseDown_;
  MoveHandler mouseMove_, mouseDrag_, mouseUp_;
  PaintHandler paint_;
  bool allowFocusRing_ = true, allowTabs_ = false;
};

}  // namespace framework
