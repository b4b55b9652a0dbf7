#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/backend/controls.h"
#include "framework/object/class_table.h"
#include "framework/values/font.h"
#include "framework/values/geometry.h"

namespace framework {

class DesktopWindow;

// The Index of a control that belongs to no control set (the lowest 32-bit
// integer): it is found by its name alone.
inline constexpr std::int64_t kNoIndex = -2147483648LL;

// Base of every control placed on a window. Its native control is made by
// Constructor; the window it is added to becomes its parent.
class DesktopUIControl : public Object {
 public:
  DesktopUIControl();
  ~DesktopUIControl() override;
  static const ClassTable& Lookup();

  virtual void Constructor();

  const std::string& Name() const { return name_; }
  void SetName(const std::string& name) { name_ = name; }
  std::int64_t Index() const { return index_; }
  void SetIndex(std::int64_t index) { index_ = index; }

  std::int64_t Left() const { return geometry_.left; }
  std::int64_t Top() const { return geometry_.top; }
  std::int64_t Width() const { return geometry_.width; }
  std::int64_t Height() const { return geometry_.height; }
  void SetLeft(std::int64_t left);
  void SetTop(std::int64_t top);
  void SetWidth(std::int64_t width);
  void SetHeight(std::int64_t height);

  bool LockLeft() const { return lockLeft_; }
  bool LockTop() const { return lockTop_; }
  bool LockRight() const { return lockRight_; }
  bool LockBottom() const { return lockBottom_; }
  void SetLockLeft(bool lock) { lockLeft_ = lock; }
  void SetLockTop(bool lock) { lockTop_ = lock; }
  void SetLockRight(bool lock) { lockRight_ = lock; }
  void SetLockBottom(bool lock) { lockBottom_ = lock; }

  // The window's controls take the Tab key in the order of their TabIndex
  // (equal ones in the order they were added), stopping at the tab stops
  // that can take the focus.
  std::int64_t TabIndex() const { return tabIndex_; }
  void SetTabIndex(std::int64_t index);
  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool tabStop);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  const std::string& Tooltip() const { return tooltip_; }
  void SetTooltip(const std::string& tooltip);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent) { transparent_ = transparent; }
  // Names the control that becomes this control's parent; "" is the window.
  // A control cannot lie on itself or on a control that lies on it.
  void SetInitialParent(const std::string& controlName);

  // Repaints at once (true) or marks the control for repainting (false).
  void Refresh(bool immediately = false);

  DesktopWindow* Window() const { return window_; }
  void AttachToWindow(DesktopWindow& window);
  // Follows a change of the window's content size by the control's locks.
  void FollowContentResize(std::int64_t dw, std::int64_t dh);

  // Raises NilObjectException before Constructor has made the native control.
  backend::ControlPeer& Peer() const;

 protected:
  // Installs the native control the control shows through.
  void SetPeer(std::unique_ptr<backend::ControlPeer> peer);

  // How the control takes the keyboard focus now; a control of the base
  // class, such as a label, never takes it.
  virtual backend::FocusRule FocusRuleNow() const { return {}; }
  // Called after the control's place or size changed.
  virtual void GeometryChanged() {}
  // Hands the native control its focus rule after a change of it.
  void ApplyFocusRule();

  // The font settings of the controls that show text; the derived classes
  // that have them make them public.
  const FontSettings& Font() const { return font_; }
  void SetBold(bool bold);
  void SetItalic(bool italic);
  void SetUnderline(bool underline);
  // "System" is the platform's user-interface font.
  void SetFontName(const std::string& name);
  // 0 is the platform's default size.
  void SetFontSize(float size);
  void SetFontUnit(std::uint8_t unit) { font_.unit = unit; }

 private:
  void SetGeometry(const Rect& geometry);
  void ApplyFont();
  bool HoldsOrIs(const DesktopUIControl* control) const;

  std::unique_ptr<backend::ControlPeer> peer_;
  DesktopWindow* window_ = nullptr;
  DesktopUIControl* parent_ = nullptr;  // nil: the window's content area
  std::string name_;
  std::int64_t index_ = 0;
  Rect geometry_{0, 0, 0, 0};
  bool lockLeft_ = false, lockTop_ = false, lockRight_ = false, lockBottom_ = false;
  std::int64_t tabIndex_ = 0;
  bool tabStop_ = true;
  bool enabled_ = true, transparent_ = false, visible_ = true;
  std::string tooltip_;
  FontSettings font_;
};

// A TextAlignment property's value: 2 centred, 3 right, anything else left.
inline backend::TextAlignment TextAlignmentOf(std::int64_t alignment) {
  return alignment == 2 ? backend::TextAlignment::Centre
         : alignment == 3 ? backend::TextAlignment::Right
                          : backend::TextAlignment::Left;
}

// The rows of the font settings, for the property table of each class C
// that shows text (and makes the font setters public).
template <class C>
std::vector<PropertyRow> FontPropertyRows() {
  return {
      BooleanProperty<C>("Bold", &C::SetBold),
      BooleanProperty<C>("Italic", &C::SetItalic),
      BooleanProperty<C>("Underline", &C::SetUnderline),
      StringProperty<C>("FontName", &C::SetFontName),
      SingleProperty<C>("FontSize", &C::SetFontSize),
      FontUnitProperty<C>("FontUnit", &C::SetFontUnit),
  };
}

}  // namespace framework
