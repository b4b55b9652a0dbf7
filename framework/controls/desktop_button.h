#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "framework/controls/desktop_ui_control.h"

namespace framework {

// A push button with a caption; Pressed runs when the user clicks it.
class DesktopButton : public DesktopUIControl {
 public:
  static const ClassTable& Lookup();
  const ClassTable& ClassInfo() const override { return Lookup(); }
  void Constructor() override;

  using PressedHandler = std::function<void(DesktopButton&)>;
  void AddPressedHandler(PressedHandler handler) { pressed_ = std::move(handler); }

  std::string Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  // The window's default button answers the Enter key.
  bool Default() const { return default_; }
  void SetDefault(bool isDefault);
  bool Cancel() const { return cancel_; }
  void SetCancel(bool cancel) { cancel_ = cancel; }

  using DesktopUIControl::Font;
  using DesktopUIControl::SetBold;
  using DesktopUIControl::SetFontName;
  using DesktopUIControl::SetFontSize;
  using DesktopUIControl::SetFontUnit;
  using DesktopUIControl::SetItalic;
  using DesktopUIControl::SetUnderline;

  // Called by the backend for a click; runs the program's handler, if any.
  void RaisePressed();

 protected:
  backend::FocusRule FocusRuleNow() const override { return {true, TabStop()}; }

 private:
  backend::ButtonPeer& ButtonPeer() const;

  PressedHandler pressed_;
  std::string caption_;
  bool default_ = false, cancel_ = false;
};

}  // namespace framework
