#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "framework/desktop_ui_control.h"

namespace framework {

class ColorGroup;

// A text on a window or on another control. Mouse events pass through a
// label to what lies beneath unless the label handles them itself.
class DesktopLabel : public DesktopUIControl {
 public:
  static const ClassTable& Lookup();
  const ClassTable& ClassInfo() const override { return Lookup(); }
  void Constructor() override;

  std::string Text() const;
  void SetText(const std::string& text);
  void SetTextColor(const Ref<ColorGroup>& color);
  Ref<ColorGroup> TextColor() const { return textColor_; }
  void SetMultiLine(bool multiLine);
  void SetSelectable(bool selectable);
  void SetTextAlignment(std::int64_t alignment);
  void SetBold(bool bold);
  void SetItalic(bool italic);
  void SetUnderline(bool underline);
  // "System" is the platform's user-interface font.
  void SetFontName(const std::string& name);
  // 0 is the platform's default size.
  void SetFontSize(float size);
  void SetFontUnit(std::uint8_t unit) { fontUnit_ = unit; }

  // With a MouseDown handler attached the label takes presses on itself
  // instead of passing them through; the handler answers whether it
  // consumed the press.
  using MouseHandler = std::function<bool(DesktopLabel&, std::int64_t x, std::int64_t y)>;
  void AddMouseDownHandler(MouseHandler handler);
  bool HandlesMouseDown() const { return static_cast<bool>(mouseDown_); }

  // Called by the toolkit side; runs the program's handler, if any.
  bool RaiseMouseDown(std::int64_t x, std::int64_t y);

 private:
  MouseHandler mouseDown_;
  Ref<ColorGroup> textColor_;
  std::uint8_t fontUnit_ = 0;
};

}  // namespace framework
