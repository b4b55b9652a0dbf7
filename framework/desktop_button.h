#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "framework/desktop_ui_control.h"

namespace framework {

// A push button with a caption; Pressed runs when the user clicks it.
class DesktopButton : public DesktopUIControl {
 public:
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

  void SetBold(bool bold);
  void SetItalic(bool italic);
  void SetUnderline(bool underline);
  void SetFontName(const std::string& name);
  void SetFontSize(float size);
  void SetFontUnit(std::uint8_t unit) { fontUnit_ = unit; }

  // Called by the toolkit side; runs the program's handler, if any.
  void RaisePressed();

 private:
  PressedHandler pressed_;
  bool cancel_ = false;
  std::int64_t macButtonStyle_ = 0;
  std::uint8_t fontUnit_ = 0;
};

}  // namespace framework
