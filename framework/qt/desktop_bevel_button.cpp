/*
 * Qt implementation of DesktopBevelButton, with the widget held directly on the control. Each time
 * it paints, the widget reads its face, bevel and caption from the control's own colour, alignment
 * and caption state, so each setter stores its value and then asks for a repaint or passes the
 * value straight to the widget. Clicks come back through RaisePressed to the pressed_ handler. The
 * class table at the end maps the control's property names to its setters and supplies a factory
 * for new instances. Constructor must run before any setter, because every setter reaches the
 * widget through WidgetOf.
 */
#include "framework/desktop_bevel_button.h"

#include <QAbstractButton>
#include <QPainter>

#include "framework/color.h"
#include "framework/qt/control_impl.h"
#include "framework/qt/font_settings.h"
#include "framework/qt/graphics_impl.h"
#include "framework/runtime.h"

namespace framework {
namespace {

class BevelButtonWidget : public ForwardingWidget<DesktopBevelButton, QAbstractButton> {
 public:
  explicit BevelButtonWidget(DesktopBevelButton* owner) : ForwardingWidget(owner) {
    setFocusPolicy(Qt::StrongFocus);
    QObject::connect(this, &QAbstractButton::clicked, [this] {
      // owner_ is null once the widget has been detached, so a late click is dropped.
      if (owner_) owner_->RaisePressed();
    });
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QRect face = rect();
    QColor fill = Face();
    // darker(115) divides the brightness by 1.15, so a face of value 230 paints near 200 while
    // held.
    if (isDown()) fill = fill.darker(115);
    painter.fillRect(face, fill);
    // When the button is held, the bevel is worked out from the already darkened fill, so its
    // edges darken with the face.
    DrawBevel(painter, face, fill);
    painter.setPen(Caption());
    painter.setFont(font());
    // The caption gets a fixed 4-pixel inset at each side.
    painter.drawText(face.adjusted(4, 0, -4, 0), Alignment() | Qt::AlignVCenter, text());
  }

 private:
  QColor Face() const {
    // The background colour is used only when the flag is set and a colour group is actually
    // given; either one alone falls back to the palette.
    if (owner_ && owner_->HasBackgroundColor() && owner_->BackgroundColor())
      return ToQColor(owner_->BackgroundColor()->ToColor());
    return palette().button().color();
  }
  QColor Caption() const {
    if (owner_ && owner_->TextColor()) return ToQColor(owner_->TextColor()->ToColor());
    return palette().buttonText().color();
  }
  Qt::Alignment Alignment() const {
    const std::int64_t alignment = owner_ ? owner_->CaptionAlignment() : 0;
    // 1 gives left and 2 gives right; 0, any other value and a detached widget give centre.
    return alignment == 1 ? Qt::AlignLeft : alignment == 2 ? Qt::AlignRight : Qt::AlignHCenter;
  }
  // Light upper and left edges, dark lower and right ones; reversed while
  // the button is held down.
  void DrawBevel(QPainter& painter, const QRect& face, const QColor& fill) const {
    // With a fill of value 100, lighter(130) gives about 130 and darker(160) about 62; the two are
    // swapped while the button is held, so the edges look pressed in.
    const QColor light = isDown() ? fill.darker(160) : fill.lighter(130);
    const QColor dark = isDown() ? fill.lighter(130) : fill.darker(160);
    painter.setPen(light);
    painter.drawLine(face.topLeft(), face.topRight());
    painter.drawLine(face.topLeft(), face.bottomLeft());
    painter.setPen(dark);
    painter.drawLine(face.bottomLeft(), face.bottomRight());
    painter.drawLine(face.topRight(), face.bottomRight());
  }
};

QAbstractButton& WidgetOf(const DesktopBevelButton& button) {
  // The static cast holds only because Constructor placed a BevelButtonWidget in the Impl, so this
  // needs Constructor to have run and the widget to still exist.
  return static_cast<QAbstractButton&>(*button.Internals().widget);
}

}  // namespace

void DesktopBevelButton::Constructor() { SetImpl(MakeControlImpl<BevelButtonWidget>(this)); }

void DesktopBevelButton::SetCaption(const std::string& caption) {
  caption_ = caption;
  WidgetOf(*this).setText(QString::fromStdString(caption));
}

void DesktopBevelButton::SetCaptionAlignment(std::int64_t alignment) {
  captionAlignment_ = alignment;
  // paintEvent reads the alignment from the control, so storing the value and repainting is
  // enough.
  WidgetOf(*this).update();
}

void DesktopBevelButton::SetAllowFocus(bool allow) {
  // Click focus is kept whenever focus is allowed; Tab focus is added only when AllowTabStop holds
  // at the moment of this call.
  WidgetOf(*this).setFocusPolicy(allow ? (AllowTabStop() ? Qt::StrongFocus : Qt::ClickFocus) : Qt::NoFocus);
}

void DesktopBevelButton::SetHasBackgroundColor(bool has) {
  hasBackgroundColor_ = has;
  // Face() reads the flag on every paint, so a repaint is all it takes to show the change.
  WidgetOf(*this).update();
}

void DesktopBevelButton::SetBackgroundColor(const Ref<ColorGroup>& color) {
  backgroundColor_ = color;
  WidgetOf(*this).update();
}

void DesktopBevelButton::SetTextColor(const Ref<ColorGroup>& color) {
  textColor_ = color;
  WidgetOf(*this).update();
}

// Font changes go straight to the widget's font, which paintEvent reads through font().
void DesktopBevelButton::SetBold(bool bold) { qt::SetBold(WidgetOf(*this), bold); }
void DesktopBevelButton::SetItalic(bool italic) { qt::SetItalic(WidgetOf(*this), italic); }
void DesktopBevelButton::SetUnderline(bool underline) { qt::SetUnderline(WidgetOf(*this), underline); }
void DesktopBevelButton::SetFontName(const std::string& name) { qt::SetFontName(WidgetOf(*this), name); }
void DesktopBevelButton::SetFontSize(float size) { qt::SetFontSize(WidgetOf(*this), size); }

void DesktopBevelButton::RaisePressed() {
  // Nothing is dispatched when no pressed handler is set.
  if (pressed_) Dispatch([&] { pressed_(*this); });
}

namespace {
// The table named DesktopBevelButton, chained to PluginControl's table, maps each property name to
// its setter. Names are matched without regard to case, and a duplicate name is refused. Each row
// builder fixes the value's type, which its setter lambda takes out of the PropertyValue with
// std::get.
ClassTableSlot bevelButtonClass([] {
  return ClassTableBuilder("DesktopBevelButton", &PluginControl::Lookup())
      .Properties({
          StringProperty("Caption", &DesktopBevelButton::SetCaption),
          Int64Property("CaptionAlignment", &DesktopBevelButton::SetCaptionAlignment),
          Int64Property("CaptionDelta", &DesktopBevelButton::SetCaptionDelta),
          Int64Property("CaptionPosition", &DesktopBevelButton::SetCaptionPosition),
          Int64Property("BevelStyle", &DesktopBevelButton::SetBevelStyle),
          Int64Property("ButtonStyle", &DesktopBevelButton::SetButtonStyle),
          Int64Property("IconAlignment", &DesktopBevelButton::SetIconAlignment),
          Int64Property("IconDeltaX", &DesktopBevelButton::SetIconDeltaX),
          Int64Property("IconDeltaY", &DesktopBevelButton::SetIconDeltaY),
          Int64Property("MenuStyle", &DesktopBevelButton::SetMenuStyle),
          BooleanProperty("Value", &DesktopBevelButton::SetValue),
          BooleanProperty("AllowFocus", &DesktopBevelButton::SetAllowFocus),
          BooleanProperty("HasBackgroundColor", &DesktopBevelButton::SetHasBackgroundColor),
          BooleanProperty("Bold", &DesktopBevelButton::SetBold),
          BooleanProperty("Italic", &DesktopBevelButton::SetItalic),
          BooleanProperty("Underline", &DesktopBevelButton::SetUnderline),
          StringProperty("FontName", &DesktopBevelButton::SetFontName),
          SingleProperty("FontSize", &DesktopBevelButton::SetFontSize),
          FontUnitProperty("FontUnit", &DesktopBevelButton::SetFontUnit),
      })
      .Factory([] { return Ref<Object>(std::make_shared<DesktopBevelButton>()); })
      .Build();
});
}  // namespace

// Returns the table that bevelButtonClass holds.
const ClassTable& DesktopBevelButton::Lookup() { return bevelButtonClass.Get(); }

}  // namespace framework
