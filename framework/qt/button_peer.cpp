/*
 * Qt peer for a push button: a QPushButton whose clicks reach the core control's RaisePressed,
 * with font, caption and default state forwarded unchanged from the core.
 */
#include <QPushButton>

#include "framework/backend/toolkit.h"
#include "framework/controls/desktop_button.h"
#include "framework/qt/control_peer.h"
#include "framework/qt/font_settings.h"

namespace framework::qt {
namespace {

class ButtonWidget : public ForwardingWidget<DesktopButton, QPushButton> {
 public:
  explicit ButtonWidget(DesktopButton* owner) : ForwardingWidget(owner) {
    QObject::connect(this, &QPushButton::clicked, [this] {
      // The check skips clicks that arrive after the peer has detached the widget from a control
      // that is going away.
      if (owner_) owner_->RaisePressed();
    });
  }
};

class ButtonPeer : public WidgetPeer<backend::ButtonPeer, ButtonWidget> {
 public:
  using WidgetPeer::WidgetPeer;

  void SetFont(const FontRequest& font) override { ApplyFont(W(), font); }
  void SetCaption(const std::string& caption) override { W().setText(QString::fromStdString(caption)); }
  void SetDefault(bool isDefault) override { W().setDefault(isDefault); }
};

}  // namespace
}  // namespace framework::qt

namespace framework::backend {

std::unique_ptr<backend::ButtonPeer> NewButtonPeer(DesktopButton& owner) {
  return std::make_unique<qt::ButtonPeer>(owner);
}

}  // namespace framework::backend
