#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "framework/backend/controls.h"
#include "framework/values/color.h"
#include "framework/controls/plugin_control.h"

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
  bool Value() const { return value_; }
  void SetValue(bool value) { value_ = value; }
  using PluginControl::SetAllowFocus;

  // The background colour is shown only while HasBackgroundColor is set.
  bool HasBackgroundColor() const { return hasBackgroundColor_; }
  void SetHasBackgroundColor(bool has);
  Ref<ColorGroup> BackgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(const Ref<ColorGroup>& color);
  Ref<ColorGroup> TextColor() const { return textColor_; }
  void SetTextColor(const Ref<ColorGroup>& color);

  using DesktopUIControl::Font;
  using DesktopUIControl::SetBold;
  using DesktopUIControl::SetFontName;
  using DesktopUIControl::SetFontSize;
  using DesktopUIControl::SetFontUnit;
  using DesktopUIControl::SetItalic;
  using DesktopUIControl::SetUnderline;

  // How the button shows with this face colour, released or held down.
  static backend::BevelShades ShadesFor(Color face, bool held);

  // Called by the backend for a click; runs the program's handler, if any.
  void RaisePressed();

 private:
  void ShowLook();

  PressedHandler pressed_;
  std::string caption_;
  std::int64_t captionAlignment_ = 0;
  bool value_ = false, hasBackgroundColor_ = false;
  Ref<ColorGroup> backgroundColor_, textColor_;
};

}  // namespace framework
