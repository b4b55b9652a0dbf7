#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "framework/desktop_ui_control.h"
#include "framework/font_style.h"

namespace framework {

// A push button with a caption; Pressed runs when the user clicks it.
class DesktopButton : public DesktopUIControl, public FontStyle {
 public:
  DesktopButton() : FontStyle(static_cast<DesktopUIControl&>(*this)) {}
  static const ClassTable& Lookup();
  const ClassTable& ClassInfo() const override { return Lookup(); }
  void Constructor() override;

  using PressedHandler = std::function<void(DesktopButton&)>;
  void AddPressedHandler(PressedHandler handler) { pressed_ = std::move(handler); }

  std::string Caption() const;
  void SetCaption(const std::string& caption);
  // The window's default button answers the Enter key.
  bool Default() const;
  void SetDefault(bool isDefault);
  bool Cancel() const { return cancel_; }
  void SetCancel(bool cancel) { cancel_ = cancel; }
  void SetMacButtonStyle(std::int64_t style) { macButtonStyle_ = style; }

  // Called by the toolkit side; runs the program's handler, if any.
  void RaisePressed();

 private:
  PressedHandler pressed_;
  bool cancel_ = false;
  std::int64_t macButtonStyle_ = 0;
};

}  // namespace framework
