#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/class_table.h"

namespace framework {

class DesktopWindow;

// Base of every control placed on a window. Its toolkit widget is made by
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

  std::int64_t Left() const;
  std::int64_t Top() const;
  std::int64_t Width() const;
  std::int64_t Height() const;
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

  std::int64_t TabIndex() const { return tabIndex_; }
  void SetTabIndex(std::int64_t index) { tabIndex_ = index; }
  void SetTabPanelIndex(std::int64_t index) { tabPanelIndex_ = index; }
  void SetTabStop(bool stop) { tabStop_ = stop; }
  void SetAllowAutoDeactivate(bool allow) { allowAutoDeactivate_ = allow; }
  bool Enabled() const;
  void SetEnabled(bool enabled);
  const std::string& Tooltip() const { return tooltip_; }
  void SetTooltip(const std::string& tooltip);
  bool Visible() const;
  void SetVisible(bool visible);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent) { transparent_ = transparent; }
  // Names the control that becomes this control's parent; "" is the window.
  void SetInitialParent(const std::string& controlName);

  // Repaints at once (true) or marks the control for repainting (false).
  void Refresh(bool immediately = false);

  DesktopWindow* Window() const { return window_; }
  void AttachToWindow(DesktopWindow& window);
  // Follows a change of the window's content size by the control's locks.
  void FollowContentResize(std::int64_t dw, std::int64_t dh);

  struct Impl;
  // Raises NilObjectException before Constructor has made the widget.
  Impl& Internals() const;

 protected:
  // Installs the toolkit widget the control shows through.
  void SetImpl(std::unique_ptr<Impl> impl);

 private:
  std::unique_ptr<Impl> impl_;
  DesktopWindow* window_ = nullptr;
  std::string name_;
  std::int64_t index_ = 0;
  bool lockLeft_ = false, lockTop_ = false, lockRight_ = false, lockBottom_ = false;
  std::int64_t tabIndex_ = 0, tabPanelIndex_ = 0;
  bool tabStop_ = true, allowAutoDeactivate_ = true, transparent_ = false, visible_ = true;
  std::string tooltip_;
};

}  // namespace framework
