/*
 * Qt peer for a bevel button. A self-painted QAbstractButton draws whatever BevelLook the core
 * control sends and reports clicks back to that control. The peer forwards font, caption and look
 * to the widget and tells the core the platform's own button face colour. Every colour choice
 * comes from the caller of SetLook.
 */
#include <QAbstractButton>
#include <QPainter>

#include "framework/backend/toolkit.h"
#include "framework/controls/desktop_bevel_button.h"
#include "framework/qt/colors.h"
#include "framework/qt/control_peer.h"
#include "framework/qt/font_settings.h"

namespace framework::qt {
namespace {

class BevelButtonWidget : public ForwardingWidget<DesktopBevelButton, QAbstractButton> {
 public:
  explicit BevelButtonWidget(DesktopBevelButton* owner) : ForwardingWidget(owner) {
    setFocusPolicy(Qt::StrongFocus);
    // owner_ is null once the peer has detached the widget, so a click that arrives after the
    // control has gone does nothing.
    QObject::connect(this, &QAbstractButton::clicked, [this] {
      if (owner_) owner_->RaisePressed();
    });
  }

  void SetLook(const backend::BevelLook& look) {
    // update() only schedules a repaint, so several look changes in a row cost one paint.
    look_ = look;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QRect face = rect();
    // isDown() is true while the button is held, so the held shades show only during a press.
    const backend::BevelShades& shades = isDown() ? look_.held : look_.released;
    painter.fillRect(face, ToQColor(shades.face));
    DrawEdges(painter, face, shades);
    painter.setPen(look_.caption ? ToQColor(*look_.caption) : palette().buttonText().color());
    painter.setFont(font());
    const int inset = static_cast<int>(look_.captionInset);
    // The caption is inset by captionInset on both sides; an inset of 4 on a 100-pixel face leaves
    // 92 pixels for the text.
    painter.drawText(face.adjusted(inset, 0, -inset, 0), Alignment() | Qt::AlignVCenter, text());
  }

 private:
  Qt::Alignment Alignment() const {
    switch (look_.alignment) {
      case backend::TextAlignment::Left: return Qt::AlignLeft;
      case backend::TextAlignment::Right: return Qt::AlignRight;
      case backend::TextAlignment::Centre: break;
    }
    // Centre, and any value outside the enum, ends up centred.
    return Qt::AlignHCenter;
  }
  static void DrawEdges(QPainter& painter, const QRect& face, const backend::BevelShades& shades) {
    painter.setPen(ToQColor(shades.upperLeft));
    painter.drawLine(face.topLeft(), face.topRight());
    painter.drawLine(face.topLeft(), face.bottomLeft());
    painter.setPen(ToQColor(shades.lowerRight));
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
  // Only the red, green and blue of the palette's button colour are reported; its alpha is
  // dropped.
  Color PlatformFace() const override {
    const QColor face = W().palette().button().color();
    return Color::RGB(face.red(), face.green(), face.blue());
  }
};

}  // namespace
}  // namespace framework::qt

namespace framework::backend {

std::unique_ptr<backend::BevelButtonPeer> NewBevelButtonPeer(DesktopBevelButton& owner) {
  return std::make_unique<qt::BevelButtonPeer>(owner);
}

}  // namespace framework::backend
