/*
 * Declares a text area whose text lives in its native peer. The class keeps its own copies of the
 * colour groups, the read-only flag and both scroll-bar flags. It makes the base font setters
 * public so the font rows can use them.
 */
#pragma once

#include <cstdint>
#include <string>

#include "framework/controls/desktop_ui_control.h"

namespace framework {

class ColorGroup;

// A multi-line, editable text with a border and scroll bars.
class DesktopTextArea : public DesktopUIControl {
 public:
  static const ClassTable& Lookup();
  const ClassTable& ClassInfo() const override { return Lookup(); }
  void Constructor() override;

  // The text as it stands now, the user's edits included; lines end in "\n".
  std::string Text() const;
  void SetText(const std::string& text);
  Ref<ColorGroup> TextColor() const { return textColor_; }
  void SetTextColor(const Ref<ColorGroup>& color);
  Ref<ColorGroup> BackgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(const Ref<ColorGroup>& color);

  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool readOnly);
  void SetMultiLine(bool multiLine);
  void SetHasBorder(bool hasBorder);
  void SetHasHorizontalScrollbar(bool has);
  void SetHasVerticalScrollbar(bool has);
  void SetAllowStyledText(bool allow);
  void SetAllowTabs(bool allow);
  void SetTextAlignment(std::int64_t alignment);

  using DesktopUIControl::Font;
  using DesktopUIControl::SetBold;
  using DesktopUIControl::SetFontName;
  using DesktopUIControl::SetFontSize;
  using DesktopUIControl::SetFontUnit;
  using DesktopUIControl::SetItalic;
  using DesktopUIControl::SetUnderline;

 protected:
  // Focus by a click is always allowed; the Tab key reaches the area only while TabStop is true.
  backend::FocusRule FocusRuleNow() const override { return {true, TabStop()}; }

 private:
  backend::TextAreaPeer& TextPeer() const;

  Ref<ColorGroup> textColor_, backgroundColor_;
  bool readOnly_ = false;
  // Both bars start on; each scroll-bar setter sends the pair, so these hold what the peer last
  // received.
  bool horizontalScrollbar_ = true, verticalScrollbar_ = true;
};

}  // namespace framework
