#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "framework/controls/desktop_ui_control.h"

namespace framework {

class ColorGroup;

// A text on a window or on another control. Mouse events pass through a
// label to what lies beneath unless the label handles them itself.
class DesktopLabel : public DesktopUIControl {
 public:
  static const ClassTable& Lookup();
  const ClassTable& ClassInfo() const override { return Lookup(); }
  void Constructor() override;

  // The text as the program set it, line ends included.
  std::string Text() const { return text_; }
  void SetText(const std::string& text);
  void SetTextColor(const Ref<ColorGroup>& color);
  Ref<ColorGroup> TextColor() const { return textColor_; }
  void SetMultiLine(bool multiLine);
  void SetSelectable(bool selectable);
  void SetTextAlignment(std::int64_t alignment);

  using DesktopUIControl::Font;
  using DesktopUIControl::SetBold;
  using DesktopUIControl::SetFontName;
  using DesktopUIControl::SetFontSize;
  using DesktopUIControl::SetFontUnit;
  using DesktopUIControl::SetItalic;
  using DesktopUIControl::SetUnderline;

  // With a MouseDown handler attached the label takes presses on itself
  // instead of passing them through; the handler answers whether it
  // consumed the press.
  using MouseHandler = std::function<bool(DesktopLabel&, std::int64_t x, std::int64_t y)>;
  void AddMouseDownHandler(MouseHandler handler);
  bool HandlesMouseDown() const { return static_cast<bool>(mouseDown_); }

  // Called by the backend for a press on the label; runs the program's
  // handler, if any.
  bool PointerPressed(std::int64_t x, std::int64_t y);

 private:
  backend::LabelPeer& LabelPeer() const;

  MouseHandler mouseDown_;
  Ref<ColorGroup> textColor_;
  std::string text_;
};

}  // namespace framework
