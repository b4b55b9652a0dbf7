#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "framework/plugin_control.h"

namespace framework {

class ColorGroup;

// A button drawn with a bevelled edge in its own background and caption
// colours; Pressed runs when the user clicks it.
class DesktopBevelButton : public PluginControl {
 public:
  static const ClassTable& Lookup();
  const ClassTable& ClassInfo() const override { return Lookup(); }
  void Constructor() override;

  using PressedHandler = std::function<void(DesktopBevelButton&)>;
  void AddPressedHandler(PressedHandler handler) { pressed_ = std::move(handler); }

  std::string Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  // Horizontal place of the caption: 1 left, 2 right, anything else centred.
  std::int64_t CaptionAlignment() const { return captionAlignment_; }
  void SetCaptionAlignment(std::int64_t alignment);
  void SetCaptionDelta(std::int64_t delta) { captionDelta_ = delta; }
  void SetCaptionPosition(std::int64_t position) { captionPosition_ = position; }
  void SetBevelStyle(std::int64_t style) { bevelStyle_ = style; }
  void SetButtonStyle(std::int64_t style) { buttonStyle_ = style; }
  void SetIconAlignment(std::int64_t alignment) { iconAlignment_ = alignment; }
  void SetIconDeltaX(std::int64_t delta) { iconDeltaX_ = delta; }
  void SetIconDeltaY(std::int64_t delta) { iconDeltaY_ = delta; }
  void SetMenuStyle(std::int64_t style) { menuStyle_ = style; }
  bool Value() const { return value_; }
  void SetValue(bool value) { value_ = value; }
  void SetAllowFocus(bool allow);

  // The background colour is shown only while HasBackgroundColor is set.
  bool HasBackgroundColor() const { return hasBackgroundColor_; }
  void SetHasBackgroundColor(bool has);
  Ref<ColorGroup> BackgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(const Ref<ColorGroup>& color);
  Ref<ColorGroup> TextColor() const { return textColor_; }
  void SetTextColor(const Ref<ColorGroup>& color);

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
  std::string caption_;
  std::int64_t captionAlignment_ = 0, captionDelta_ = 0, captionPosition_ = 0;
  std::int64_t bevelStyle_ = 0, buttonStyle_ = 0, iconAlignment_ = 0, iconDeltaX_ = 0, iconDeltaY_ = 0;
  std::int64_t menuStyle_ = 0;
  bool value_ = false, hasBackgroundColor_ = false;
  Ref<ColorGroup> backgroundColor_, textColor_;
  std::uint8_t fontUnit_ = 0;
};

}  // namespace framework
