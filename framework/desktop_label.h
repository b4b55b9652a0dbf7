#pragma once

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

 private:
  Ref<ColorGroup> textColor_;
  std::uint8_t fontUnit_ = 0;
};

}  // namespace framework
