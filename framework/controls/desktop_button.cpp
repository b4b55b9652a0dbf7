/*
 * Makes a button's native peer and passes the caption and default flag to it, keeping copies for
 * the getters. When the backend reports a click, it runs the program's Pressed handler through
 * Dispatch. The class table adds the designer properties and a factory for new buttons.
 */
#include "framework/controls/desktop_button.h"

#include "framework/backend/toolkit.h"
#include "framework/runtime/runtime.h"

namespace framework {

void DesktopButton::Constructor() { SetPeer(backend::NewButtonPeer(*this)); }

backend::ButtonPeer& DesktopButton::ButtonPeer() const { return static_cast<backend::ButtonPeer&>(Peer()); }

void DesktopButton::SetCaption(const std::string& caption) {
  // The peer is told first, so caption_ changes only if the peer call returns normally.
  ButtonPeer().SetCaption(caption);
  caption_ = caption;
}

void DesktopButton::SetDefault(bool isDefault) {
  ButtonPeer().SetDefault(isDefault);
  default_ = isDefault;
}

void DesktopButton::RaisePressed() {
  // With no handler attached a click does nothing; the handler receives this button.
  if (pressed_) Dispatch([&] { pressed_(*this); });
}

namespace {
ClassTableSlot buttonClass([] {
  return ClassTableBuilder("DesktopButton", &DesktopUIControl::Lookup())
      .Properties({
          StringProperty("Caption", &DesktopButton::SetCaption),
          BooleanProperty("Default", &DesktopButton::SetDefault),
          BooleanProperty("Cancel", &DesktopButton::SetCancel),
          StoredProperty("MacButtonStyle", PropertyType::Int64),
      })
      .Properties(FontPropertyRows<DesktopButton>())
      .Factory([] { return Ref<Object>(std::make_shared<DesktopButton>()); })
      .Build();
});
}  // namespace

const ClassTable& DesktopButton::Lookup() { return buttonClass.Get(); }

}  // namespace framework
