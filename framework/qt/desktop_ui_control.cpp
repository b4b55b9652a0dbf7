/*
 * Gives every desktop control its shared toolkit side: an Impl holding the QWidget, plus position,
 * size, enabling, tooltip, visibility, reparenting and resize following. Subclasses install their
 * Impl through SetImpl from their Constructor. Until then Internals throws, and once the widget is
 * gone WidgetOf throws. A control's widget has no parent until AttachToWindow or SetInitialParent
 * puts it on a window's content area. visible_ records the program's wish and is applied only once
 * the widget has a parent.
 */
#include "framework/desktop_ui_control.h"

#include "framework/cast.h"
#include "framework/desktop_window.h"
#include "framework/qt/control_impl.h"
#include "framework/qt/extents.h"
#include "framework/qt/window_impl.h"

namespace framework {

// A widget that has a parent is left alone here, because its parent deletes it along with itself,
// as happens to all QObject children.
DesktopUIControl::Impl::~Impl() {
  if (!widget) return;
  detachOwner();
  if (!widget->parent()) delete widget;  // never placed on a window
}

DesktopUIControl::DesktopUIControl() = default;
DesktopUIControl::~DesktopUIControl() = default;

void DesktopUIControl::Constructor() {}

// Throws NilObjectException when no Impl is installed, that is, before the subclass's Constructor
// has called SetImpl.
DesktopUIControl::Impl& DesktopUIControl::Internals() const {
  if (!impl_) throw NilObjectException("Control used before its Constructor ran");
  return *impl_;
}

void DesktopUIControl::SetImpl(std::unique_ptr<Impl> impl) { impl_ = std::move(impl); }

namespace {
QWidget& WidgetOf(const DesktopUIControl& control) {
  QWidget* widget = control.Internals().widget;
  if (!widget) throw NilObjectException("The control's widget no longer exists");
  return *widget;
}
}  // namespace

std::int64_t DesktopUIControl::Left() const { return WidgetOf(*this).x(); }
std::int64_t DesktopUIControl::Top() const { return WidgetOf(*this).y(); }
std::int64_t DesktopUIControl::Width() const { return WidgetOf(*this).width(); }
std::int64_t DesktopUIControl::Height() const { return WidgetOf(*this).height(); }

void DesktopUIControl::SetLeft(std::int64_t left) {
  QWidget& w = WidgetOf(*this);
  w.move(qt::ToCoordinate(left), w.y());
}
void DesktopUIControl::SetTop(std::int64_t top) {
  QWidget& w = WidgetOf(*this);
  w.move(w.x(), qt::ToCoordinate(top));
}
void DesktopUIControl::SetWidth(std::int64_t width) {
  QWidget& w = WidgetOf(*this);
  w.resize(qt::ToExtent(width), w.height());
}
void DesktopUIControl::SetHeight(std::int64_t height) {
  QWidget& w = WidgetOf(*this);
  w.resize(w.width(), qt::ToExtent(height));
}

bool DesktopUIControl::Enabled() const { return WidgetOf(*this).isEnabled(); }
void DesktopUIControl::SetEnabled(bool enabled) { WidgetOf(*this).setEnabled(enabled); }

void DesktopUIControl::SetTooltip(const std::string& tooltip) {
  tooltip_ = tooltip;
  WidgetOf(*this).setToolTip(QString::fromStdString(tooltip));
}

bool DesktopUIControl::Visible() const { return visible_; }

void DesktopUIControl::SetVisible(bool visible) {
  visible_ = visible;
  QWidget& w = WidgetOf(*this);
  // A parentless widget shown by the toolkit would open as its own top-level window, so the value
  // is only stored until AttachToWindow or SetInitialParent applies it.
  if (w.parentWidget()) w.setVisible(visible);
}

void DesktopUIControl::SetInitialParent(const std::string& controlName) {
  QWidget& w = WidgetOf(*this);
  QWidget* parent = nullptr;
  // An empty name means the window's content area. With no window yet, parent stays null and the
  // call changes nothing.
  if (controlName.empty()) {
    parent = window_ ? window_->Internals().widget->Content() : nullptr;
  } else {
    const auto control = window_ ? window_->ControlByName(controlName) : nullptr;
    parent = &WidgetOf(*NotNil(control, ("initial parent " + controlName).c_str()));
  }
  // A control cannot lie on itself or on one of the controls lying on it: the
  // toolkit would loop for ever in the circle of parents.
  if (parent && w.isAncestorOf(parent))
    throw InvalidArgumentException("Control " + name_ + " cannot lie on itself or on a control it holds: " +
                                   controlName);
  if (!parent || w.parentWidget() == parent) return;
  // setParent hides the widget, so the geometry is captured first and reapplied in the new
  // parent's coordinates, and visible_ is restored afterwards.
  const QRect geometry = w.geometry();
  w.setParent(parent);
  w.setGeometry(geometry);
  w.setVisible(visible_);
}

void DesktopUIControl::Refresh(bool immediately) {
  QWidget& w = WidgetOf(*this);
  // When immediately is set, repaint paints synchronously; otherwise update schedules a single
  // paint for the event loop and merges repeated requests.
  if (immediately)
    w.repaint();
  else
    w.update();
}

void DesktopUIControl::AttachToWindow(DesktopWindow& window) {
  window_ = &window;
  QWidget& w = WidgetOf(*this);
  // The new parent hides the widget, so the stored visibility is applied again right after.
  w.setParent(window.Internals().widget->Content());
  w.setVisible(visible_);
}

void DesktopUIControl::FollowContentResize(std::int64_t dw, std::int64_t dh) {
  QWidget& w = WidgetOf(*this);
  QRect g = w.geometry();
  // Locked on both sides, the control stretches: width 100 with dw 20 becomes 120. Locked on the
  // right only, it moves: left 50 becomes 70. Locked on the left only, or not locked, it stays
  // put. Top and bottom work the same way with dh.
  if (lockLeft_ && lockRight_) g.setWidth(qt::ToExtent(g.width() + dw));
  else if (lockRight_) g.moveLeft(qt::ToCoordinate(g.left() + dw));
  if (lockTop_ && lockBottom_) g.setHeight(qt::ToExtent(g.height() + dh));
  else if (lockBottom_) g.moveTop(qt::ToCoordinate(g.top() + dh));
  w.setGeometry(g);
}

namespace {
ClassTableSlot controlClass([] {
  // The root class table has no base and declares Constructor, Refresh and the properties every
  // control shares.
  return ClassTableBuilder("DesktopUIControl", nullptr)
      .Members({{"Constructor", "()"}, {"Refresh", "(Boolean)"}})
      .Properties({
          StringProperty("Name", &DesktopUIControl::SetName),
          Int64Property("Index", &DesktopUIControl::SetIndex),
          Int64Property("Left", &DesktopUIControl::SetLeft),
          Int64Property("Top", &DesktopUIControl::SetTop),
          Int64Property("Width", &DesktopUIControl::SetWidth),
          Int64Property("Height", &DesktopUIControl::SetHeight),
          BooleanProperty("LockLeft", &DesktopUIControl::SetLockLeft),
          BooleanProperty("LockTop", &DesktopUIControl::SetLockTop),
          BooleanProperty("LockRight", &DesktopUIControl::SetLockRight),
          BooleanProperty("LockBottom", &DesktopUIControl::SetLockBottom),
          Int64Property("TabIndex", &DesktopUIControl::SetTabIndex),
          Int64Property("TabPanelIndex", &DesktopUIControl::SetTabPanelIndex),
          BooleanProperty("TabStop", &DesktopUIControl::SetTabStop),
          BooleanProperty("AllowAutoDeactivate", &DesktopUIControl::SetAllowAutoDeactivate),
          BooleanProperty("Enabled", &DesktopUIControl::SetEnabled),
          StringProperty("Tooltip", &DesktopUIControl::SetTooltip),
          BooleanProperty("Visible", &DesktopUIControl::SetVisible),
          BooleanProperty("Transparent", &DesktopUIControl::SetTransparent),
          StringProperty("InitialParent", &DesktopUIControl::SetInitialParent),
      })
      .Build();
});
}  // namespace

const ClassTable& DesktopUIControl::Lookup() { return controlClass.Get(); }

}  // namespace framework
