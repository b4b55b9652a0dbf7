#include <QAbstractButton>
#include <QPainter>

#include "framework/desktop_bevel_button.h"
#include "framework/qt/colors.h"
#include "framework/qt/control_peer.h"
#include "framework/qt/font_settings.h"
#include "framework/qt/peers.h"

namespace framework::qt {
namespace {

class BevelButtonWidget : public ForwardingWidget<DesktopBevelButton, QAbstractButton> {
 public:
  explicit BevelButtonWidget(DesktopBevelButton* owner) : ForwardingWidget(owner) {
    setFocusPolicy(Qt::StrongFocus);
    QObject::connect(this, &QAbstractButton::clicked, [this] {
      if (owner_) owner_->RaisePressed();
    });
  }

  void SetLook(const backend::BevelLook& look) {
    look_ = look;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QRect face = rect();
    QColor fill = look_.face ? ToQColor(*look_.face) : palette().button().color();
    if (isDown()) fill = fill.darker(115);
    painter.fillRect(face, fill);
    DrawBevel(painter, face, fill);
    painter.setPen(look_.caption ? ToQColor(*look_.caption) : palette().buttonText().color());
    painter.setFont(font());
    painter.drawText(face.adjusted(4, 0, -4, 0), Alignment() | Qt::AlignVCenter, text());
  }

 private:
  Qt::Alignment Alignment() const {
    switch (look_.alignment) {
      case backend::TextAlignment::Left: return Qt::AlignLeft;
      case backend::TextAlignment::Right: return Qt::AlignRight;
      case backend::TextAlignment::Centre: break;
    }
    return Qt::AlignHCenter;
  }
  // Light upper and left edges, dark lower and right ones; reversed while
  // the button is held down.
  void DrawBevel(QPainter& painter, const QRect& face, const QColor& fill) const {
    const QColor light = isDown() ? fill.darker(160) : fill.lighter(130);
    const QColor dark = isDown() ? fill.lighter(130) : fill.darker(160);
    painter.setPen(light);
    painter.drawLine(face.topLeft(), face.topRight());
    painter.drawLine(face.topLeft(), face.bottomLeft());
    painter.setPen(dark);
    painter.drawLine(face.bottomLeft(), face.bottomRight());
    painter.drawLine(face.topRight(), face.bottomRight());
  }

  backend::BevelLook look_;
};

class BevelButtonPeer : public WidgetPeer<backend::BevelButtonPeer, BevelButtonWidget> {
 public:
  using WidgetPeer::WidgetPeer;

  void SetFont(const FontRequest& font) override { ApplyFont(W(), font); }
  void SetCaption(const std::string& caption) override { W().setText(QString::fromStdString(caption)); }
  void SetLook(const backend::BevelLook& look) override { W().SetLook(look); }
};

}  // namespace

std::unique_ptr<backend::BevelButtonPeer> NewBevelButtonPeer(DesktopBevelButton& owner) {
  return std::make_unique<BevelButtonPeer>(owner);
}

}  // namespace framework::qt
