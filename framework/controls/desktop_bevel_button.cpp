/*
 * Turns a bevel button's colour, caption and alignment settings into the look its backend peer
 * draws. Each such setter stores its value and rebuilds the whole look through ShowLook. ShowLook
 * derives the released and held shades from one face colour by scaling its HSV brightness. The
 * class table routes some saved properties to setters and keeps the others only as stored values.
 */
#include "framework/controls/desktop_bevel_button.h"

#include <algorithm>

#include "framework/backend/toolkit.h"
#include "framework/values/color.h"
#include "framework/runtime/runtime.h"

namespace framework {
namespace {

// Code 1 is left and 2 is right; any other value, 0 included, centres the caption.
backend::TextAlignment CaptionAlignmentOf(std::int64_t alignment) {
  return alignment == 1 ? backend::TextAlignment::Left
         : alignment == 2 ? backend::TextAlignment::Right
                          : backend::TextAlignment::Centre;
}

// The colour with its brightness (HSV value) multiplied by the factor; a
// brightness beyond full takes saturation away instead, so that even a
// fully bright colour shows lighter.
Color Brightened(Color colour, double factor) {
  // Hue is counted in sixths of the circle: pure blue (0,0,255) has blue highest, range 1 and hue
  // 4, which becomes 4/6 after the final division.
  const double red = colour.Red() / 255.0, green = colour.Green() / 255.0, blue = colour.Blue() / 255.0;
  const double highest = std::max({red, green, blue}), lowest = std::min({red, green, blue});
  // Black has no brightness to scale, so it comes back unchanged, held or not.
  if (highest == 0) return colour;
  const double range = highest - lowest;
  double hue = 0;
  if (range > 0) {
    if (highest == red) hue = (green - blue) / range;
    else if (highest == green) hue = 2 + (blue - red) / range;
    else hue = 4 + (red - green) / range;
  }
  double saturation = range / highest, value = highest * factor;
  // Worked: a red at value 0.9 times 1.30 gives 1.17, so its saturation drops from 1 to 0.83 and
  // its value stops at 1; white simply stays white.
  if (value > 1) {
    saturation = std::max(0.0, saturation - (value - 1));
    value = 1;
  }
  return Color::HSV(hue / 6, saturation, value, colour.Transparency());
}

constexpr double kHeldFaceDarkening = 1.15, kLightEdge = 1.30, kDarkEdge = 1.60;
constexpr std::int64_t kCaptionInset = 4;

}  // namespace

backend::BevelShades DesktopBevelButton::ShadesFor(Color face, bool held) {
  if (held) {
    // The face sinks: darker, its edges lit the other way round.
    const Color sunk = Brightened(face, 1 / kHeldFaceDarkening);
    // Worked: a face of value 0.8 sinks to about 0.70, and its two edges become about 0.43 and
    // 0.90.
    return {sunk, Brightened(sunk, 1 / kDarkEdge), Brightened(sunk, kLightEdge)};
  }
  return {face, Brightened(face, kLightEdge), Brightened(face, 1 / kDarkEdge)};
}

void DesktopBevelButton::Constructor() {
  // The peer must exist first, because ShowLook asks it for PlatformFace.
  SetPeer(backend::NewBevelButtonPeer(*this));
  ShowLook();
}

void DesktopBevelButton::SetCaption(const std::string& caption) {
  static_cast<backend::BevelButtonPeer&>(Peer()).SetCaption(caption);
  caption_ = caption;
}

void DesktopBevelButton::ShowLook() {
  auto& peer = static_cast<backend::BevelButtonPeer&>(Peer());
  // The stored colour counts only while the flag is set, so clearing the flag returns to the
  // platform face without losing the stored colour.
  const Color face = hasBackgroundColor_ && backgroundColor_ ? backgroundColor_->ToColor() : peer.PlatformFace();
  backend::BevelLook look;
  look.released = ShadesFor(face, false);
  look.held = ShadesFor(face, true);
  if (textColor_) look.caption = textColor_->ToColor();
  look.alignment = CaptionAlignmentOf(captionAlignment_);
  look.captionInset = kCaptionInset;
  peer.SetLook(look);
}

void DesktopBevelButton::SetCaptionAlignment(std::int64_t alignment) {
  captionAlignment_ = alignment;
  ShowLook();
}

void DesktopBevelButton::SetHasBackgroundColor(bool has) {
  hasBackgroundColor_ = has;
  ShowLook();
}

void DesktopBevelButton::SetBackgroundColor(const Ref<ColorGroup>& color) {
  backgroundColor_ = color;
  ShowLook();
}

void DesktopBevelButton::SetTextColor(const Ref<ColorGroup>& color) {
  textColor_ = color;
  ShowLook();
}

void DesktopBevelButton::RaisePressed() {
  // With no handler added, a click does nothing; AddPressedHandler replaces the handler rather
  // than adding a second one.
  if (pressed_) Dispatch([&] { pressed_(*this); });
}

namespace {
ClassTableSlot bevelButtonClass([] {
  return ClassTableBuilder("DesktopBevelButton", &PluginControl::Lookup())
      .Properties({
          StringProperty("Caption", &DesktopBevelButton::SetCaption),
          Int64Property("CaptionAlignment", &DesktopBevelButton::SetCaptionAlignment),
          StoredProperty("CaptionDelta", PropertyType::Int64),
          StoredProperty("CaptionPosition", PropertyType::Int64),
          StoredProperty("BevelStyle", PropertyType::Int64),
          StoredProperty("ButtonStyle", PropertyType::Int64),
          StoredProperty("IconAlignment", PropertyType::Int64),
          StoredProperty("IconDeltaX", PropertyType::Int64),
          StoredProperty("IconDeltaY", PropertyType::Int64),
          StoredProperty("MenuStyle", PropertyType::Int64),
          BooleanProperty("Value", &DesktopBevelButton::SetValue),
          BooleanProperty("AllowFocus", &DesktopBevelButton::SetAllowFocus),
          BooleanProperty("HasBackgroundColor", &DesktopBevelButton::SetHasBackgroundColor),
      })
      .Properties(FontPropertyRows<DesktopBevelButton>())
      .Factory([] { return Ref<Object>(std::make_shared<DesktopBevelButton>()); })
      .Build();
});
}  // namespace

const ClassTable& DesktopBevelButton::Lookup() { return bevelButtonClass.Get(); }

}  // namespace framework
