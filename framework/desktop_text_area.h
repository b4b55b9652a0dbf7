/*
 * Declares the text-area control, a DesktopUIControl whose class table comes from Lookup and whose
 * widget Constructor makes. The setters with bodies here only store a field, starting from the
 * defaults in the private section; the other accessors are defined out of line. TextColor and
 * BackgroundColor return the stored references as they were last set.
 */
#pragma once

#include <cstdint>
#include <string>

#include "framework/desktop_ui_control.h"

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

  bool ReadOnly() const;
  void SetReadOnly(bool readOnly);
  void SetMultiLine(bool multiLine);
  void SetHasBorder(bool hasBorder);
  void SetHasHorizontalScrollbar(bool has);
  void SetHasVerticalScrollbar(bool has);
  void SetAllowStyledText(bool allow);
  void SetAllowSpellChecking(bool allow) { allowSpellChecking_ = allow; }
  void SetAllowFocusRing(bool allow) { allowFocusRing_ = allow; }
  void SetAllowTabs(bool allow);
  void SetHideSelection(bool hide) { hideSelection_ = hide; }
  void SetTextAlignment(std::int64_t alignment);
  // 0 allows any number of characters.
  void SetMaximumCharactersAllowed(std::int64_t count) { maximumCharacters_ = count; }
  void SetFormat(const std::string& format) { format_ = format; }
  void SetValidationMask(const std::string& mask) { validationMask_ = mask; }
  void SetLineSpacing(double spacing) { lineSpacing_ = spacing; }
  void SetLineHeight(double height) { lineHeight_ = height; }
  void SetUnicodeMode(std::int64_t mode) { unicodeMode_ = mode; }

  void SetBold(bool bold);
  void SetItalic(bool italic);
  void SetUnderline(bool underline);
  void SetFontName(const std::string& name);
  void SetFontSize(float size);
  void SetFontUnit(std::uint8_t unit) { fontUnit_ = unit; }

 private:
  // Returned as they are by TextColor and BackgroundColor; until a setter runs they hold whatever
  // a default Ref holds.
  Ref<ColorGroup> textColor_, backgroundColor_;
  // Spell checking, the focus ring and hiding the selection all start on; the three inline setters
  // only overwrite these.
  bool allowSpellChecking_ = true, allowFocusRing_ = true, hideSelection_ = true;
  // maximumCharacters_ starts at 0, which the setter's comment reads as no limit.
  std::int64_t maximumCharacters_ = 0, unicodeMode_ = 0;
  std::string format_, validationMask_;
  // Line spacing starts at 1.0 and line height at 0.0; the setters store any value unchecked.
  double lineSpacing_ = 1.0, lineHeight_ = 0.0;
  std::uint8_t fontUnit_ = 0;
};

}  // namespace framework
