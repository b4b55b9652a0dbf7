/*
 * Connects the bevel button to its toolkit peer, which Constructor installs and the setters then
 * use. The caption goes straight to the peer, while each colour, alignment or background-flag
 * setter stores its value and resends the whole look through ShowLook. The class table binds
 * layout rows to setters or stores them, adds the font rows and makes new buttons.
 */
#include "framework/desktop_bevel_button.h"

#include "framework/backend/toolkit.h"
#include "framework/color.h"
#include "framework/runtime.h"

namespace framework {
namespace {

// A value outside 1 and 2, such as 0, 7 or -1, fails both tests and ends at Centre, so none is
// rejected.
backend::TextAlignment CaptionAlignmentOf(std::int64_t alignment) {
  return alignment == 1 ? backend::TextAlignment::Left
         : alignment == 2 ? backend::TextAlignment::Right
                          : backend::TextAlignment::Centre;
}

}  // namespace

void DesktopBevelButton::Constructor() { SetPeer(backend::ActiveToolkit().NewBevelButton(*this)); }

void DesktopBevelButton::SetCaption(const std::string& caption) {
  static_cast<backend::BevelButtonPeer&>(Peer()).SetCaption(caption);
  caption_ = caption;
}

// A fresh look is built on each call: the face colour is sent only while the flag is on and a
// colour is held, so turning the flag off with a colour still set leaves it out of the next look.
void DesktopBevelButton::ShowLook() {
  backend::BevelLook look;
  if (hasBackgroundColor_ && backgroundColor_) look.face = backgroundColor_->ToColor();
  if (textColor_) look.caption = textColor_->ToColor();
  look.alignment = CaptionAlignmentOf(captionAlignment_);
  static_cast<backend::BevelButtonPeer&>(Peer()).SetLook(look);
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

// Without a handler nothing runs; otherwise the handler runs through Dispatch with this button.
void DesktopBevelButton::RaisePressed() {
  if (pressed_) Dispatch([&] { pressed_(*this); });
}

namespace {
// Rows bound to a setter act when loaded; StoredProperty rows only keep their value.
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
