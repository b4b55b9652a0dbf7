/*
 * The Qt peer for DesktopLabel: a QLabel showing plain text, kept top-aligned, whose setters map
 * the backend's label settings onto Qt properties. Presses reach the owner only when the pointer
 * has been taken and the owner handles mouse-down.
 */
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

#include "framework/backend/toolkit.h"
#include "framework/controls/desktop_label.h"
#include "framework/qt/colors.h"
#include "framework/qt/control_peer.h"
#include "framework/qt/font_settings.h"

namespace framework::qt {
namespace {

// Left, and any value outside the three listed, becomes AlignLeft.
Qt::Alignment HorizontalAlignment(backend::TextAlignment alignment) {
  switch (alignment) {
    case backend::TextAlignment::Centre: return Qt::AlignHCenter;
    case backend::TextAlignment::Right: return Qt::AlignRight;
    case backend::TextAlignment::Left: break;
  }
  return Qt::AlignLeft;
}

class LabelWidget : public ForwardingWidget<DesktopLabel, QLabel> {
 public:
  explicit LabelWidget(DesktopLabel* owner) : ForwardingWidget(owner) {
    // Plain text, so markup characters in the label show as they are.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Until the label handles the mouse itself, the pointer reaches what
    // lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    // When the owner does not handle the press, QLabel's own handling runs, for example starting a
    // selection on selectable text.
    if (!owner_ || !owner_->HandlesMouseDown()) return QLabel::mousePressEvent(event);
    const QPoint p = event->position().toPoint();
    owner_->PointerPressed(p.x(), p.y());
  }
};

class LabelPeer : public WidgetPeer<backend::LabelPeer, LabelWidget> {
 public:
  using WidgetPeer::WidgetPeer;

  void SetFont(const FontRequest& font) override { ApplyFont(W(), font); }
  void SetText(const std::string& text) override { W().setText(QString::fromStdString(text)); }
  void SetTextColor(std::optional<Color> color) override {
    QPalette palette = W().palette();
    // Nullopt brings back the application palette's text colour instead of keeping the last one
    // set.
    palette.setColor(QPalette::WindowText, color ? ToQColor(*color) : QApplication::palette().windowText().color());
    W().setPalette(palette);
  }
  void SetWrap(bool wrap) override { W().setWordWrap(wrap); }
  void SetSelectable(bool selectable) override {
    // Selectable by mouse only; no keyboard interaction is turned on.
    W().setTextInteractionFlags(selectable ? Qt::TextSelectableByMouse : Qt::NoTextInteraction);
  }
  void SetAlignment(backend::TextAlignment alignment) override {
    // Only the horizontal part changes; the vertical alignment is always top.
    W().setAlignment(HorizontalAlignment(alignment) | Qt::AlignTop);
  }
  // The attribute is the inverse: taking the pointer clears mouse transparency, so presses reach
  // mousePressEvent.
  void SetTakesPointer(bool takes) override { W().setAttribute(Qt::WA_TransparentForMouseEvents, !takes); }
};

}  // namespace
}  // namespace framework::qt

namespace framework::backend {

// The backend's factory for label peers, each bound to its owner.
std::unique_ptr<backend::LabelPeer> NewLabelPeer(DesktopLabel& owner) { return std::make_unique<qt::LabelPeer>(owner); }

}  // namespace framework::backend
