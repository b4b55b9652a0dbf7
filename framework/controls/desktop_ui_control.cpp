/*
 * Holds the state shared by every window control and keeps it in step with the native peer. A
 * subclass's Constructor installs the peer through SetPeer; until then Peer() throws, so every
 * setter that goes through it fails. The geometry setters clamp one side and send the whole
 * rectangle through SetGeometry, which then calls GeometryChanged. A control joins a window
 * through AttachToWindow, can then be moved onto another control by SetInitialParent, and follows
 * window resizes according to its locks.
 */
#include "framework/controls/desktop_ui_control.h"

#include "framework/object/cast.h"
#include "framework/controls/desktop_window.h"
#include "framework/controls/window_extents.h"

namespace framework {

DesktopUIControl::DesktopUIControl() = default;
DesktopUIControl::~DesktopUIControl() = default;

void DesktopUIControl::Constructor() {}

backend::ControlPeer& DesktopUIControl::Peer() const {
  if (!peer_) throw NilObjectException("Control used before its Constructor ran");
  return *peer_;
}

void DesktopUIControl::SetPeer(std::unique_ptr<backend::ControlPeer> peer) {
  peer_ = std::move(peer);
  // A new peer starts with the current focus rule, so TabStop and focus settings made before it
  // existed carry over.
  ApplyFocusRule();
}

void DesktopUIControl::ApplyFocusRule() {
  if (peer_) peer_->SetFocusRule(FocusRuleNow());
}

void DesktopUIControl::SetTabIndex(std::int64_t index) {
  tabIndex_ = index;
  // With no window yet there is no tab order to update; AddControl rebuilds it when the control
  // arrives.
  if (window_) window_->UpdateTabOrder();
}

void DesktopUIControl::SetTabStop(bool tabStop) {
  tabStop_ = tabStop;
  ApplyFocusRule();
}

void DesktopUIControl::SetGeometry(const Rect& geometry) {
  Peer().SetGeometry(geometry);
  // The peer is set before geometry_, so a throwing Peer() leaves the stored geometry unchanged.
  geometry_ = geometry;
  GeometryChanged();
}

void DesktopUIControl::SetLeft(std::int64_t left) {
  Rect g = geometry_;
  g.left = ClampWindowCoordinate(left);
  SetGeometry(g);
}
void DesktopUIControl::SetTop(std::int64_t top) {
  Rect g = geometry_;
  g.top = ClampWindowCoordinate(top);
  SetGeometry(g);
}
void DesktopUIControl::SetWidth(std::int64_t width) {
  Rect g = geometry_;
  g.width = ClampWindowExtent(width);
  SetGeometry(g);
}
void DesktopUIControl::SetHeight(std::int64_t height) {
  Rect g = geometry_;
  g.height = ClampWindowExtent(height);
  SetGeometry(g);
}

void DesktopUIControl::SetEnabled(bool enabled) {
  Peer().SetEnabled(enabled);
  enabled_ = enabled;
}

void DesktopUIControl::SetTooltip(const std::string& tooltip) {
  Peer().SetTooltip(tooltip);
  tooltip_ = tooltip;
}

void DesktopUIControl::SetVisible(bool visible) {
  visible_ = visible;
  // A control that lies nowhere yet would show as a window of its own.
  if (window_) Peer().SetVisible(visible);
}

bool DesktopUIControl::HoldsOrIs(const DesktopUIControl* control) const {
  // Walks up from control through the parent_ links; the result is true when this control is met,
  // meaning control is this one or lies inside it.
  for (const DesktopUIControl* c = control; c; c = c->parent_)
    if (c == this) return true;
  return false;
}

void DesktopUIControl::SetInitialParent(const std::string& controlName) {
  DesktopUIControl* parent = nullptr;
  if (!controlName.empty()) {
    // Before the control is on a window, any name yields nil here and is passed to NotNil.
    const auto control = window_ ? window_->ControlByName(controlName) : nullptr;
    parent = NotNil(control, ("initial parent " + controlName).c_str()).get();
    // The native controls would loop for ever in a circle of parents.
    if (HoldsOrIs(parent))
      throw InvalidArgumentException("Control " + name_ + " cannot lie on itself or on a control it holds: " +
                                     controlName);
  }
  // An empty name means the window itself; nothing changes before a window exists or when the
  // parent is already the one named.
  if (!window_ || parent == parent_) return;
  if (parent)
    Peer().PlaceOn(parent->Peer());
  else
    Peer().PlaceOn(window_->Peer());
  parent_ = parent;
  // Visibility is applied again after the move, now that the control lies on something.
  Peer().SetVisible(visible_);
}

void DesktopUIControl::Refresh(bool immediately) { Peer().Refresh(immediately); }

void DesktopUIControl::AttachToWindow(DesktopWindow& window) {
  window_ = &window;
  // Joining a window resets the parent to the window's content area.
  parent_ = nullptr;
  Peer().PlaceOn(window.Peer());
  Peer().SetVisible(visible_);
}

void DesktopUIControl::FollowContentResize(std::int64_t dw, std::int64_t dh) {
  Rect g = geometry_;
  // With both horizontal locks the control stretches by dw; with only the right lock it moves by
  // dw; otherwise it stays. For example, a 100-wide control locked left and right becomes 130 wide
  // when the content widens by 30.
  if (lockLeft_ && lockRight_) g.width = ClampWindowExtent(g.width + dw);
  else if (lockRight_) g.left = ClampWindowCoordinate(g.left + dw);
  if (lockTop_ && lockBottom_) g.height = ClampWindowExtent(g.height + dh);
  else if (lockBottom_) g.top = ClampWindowCoordinate(g.top + dh);
  SetGeometry(g);
}

void DesktopUIControl::ApplyFont() {
  auto* peer = dynamic_cast<backend::TextControlPeer*>(&Peer());
  // Only a peer that is a TextControlPeer can take a font; any other raises
  // UnsupportedOperationException.
  if (!peer) throw UnsupportedOperationException("Control " + name_ + " shows no text");
  peer->SetFont(ResolveFont(font_));
}

void DesktopUIControl::SetBold(bool bold) {
  font_.bold = bold;
  ApplyFont();
}
void DesktopUIControl::SetItalic(bool italic) {
  font_.italic = italic;
  ApplyFont();
}
void DesktopUIControl::SetUnderline(bool underline) {
  font_.underline = underline;
  ApplyFont();
}
void DesktopUIControl::SetFontName(const std::string& name) {
  font_.name = name;
  ApplyFont();
}
void DesktopUIControl::SetFontSize(float size) {
  font_.size = size;
  ApplyFont();
}

namespace {
ClassTableSlot controlClass([] {
  // The base table has no parent table; subclasses build theirs on it through Lookup().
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
          StoredProperty("TabPanelIndex", PropertyType::Int64),
          BooleanProperty("TabStop", &DesktopUIControl::SetTabStop),
          StoredProperty("AllowAutoDeactivate", PropertyType::Boolean),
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
