/*
 * Backs DesktopLabel with a QLabel subclass that shows plain text at the top left. Mouse presses
 * fall through to whatever lies beneath until a MouseDown handler is set. The text the program set
 * is kept on the widget beside the converted copy it shows, so Text returns it unchanged. The
 * colour, wrapping, selection, alignment and font setters write to the widget. AddMouseDownHandler
 * both stores the handler and switches mouse transparency, and mousePressEvent sends presses to
 * RaiseMouseDown only while a handler exists.
 */
#include "framework/desktop_label.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

#include "framework/color.h"
#include "framework/qt/control_impl.h"
#include "framework/qt/font_settings.h"
#include "framework/qt/graphics_impl.h"
#include "framework/qt/text_lines.h"
#include "framework/runtime.h"

namespace framework {
namespace {

class LabelWidget : public ForwardingWidget<DesktopLabel, QLabel> {
 public:
  explicit LabelWidget(DesktopLabel* owner) : ForwardingWidget(owner) {
    // Plain text keeps strings that look like markup from being rendered as rich text.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Until the label handles the mouse itself, the pointer reaches what
    // lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  std::string text;  // as the program set it, line ends included

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    // Without a handler, the press goes to QLabel's own handling, such as selecting text with the
    // mouse.
    if (!owner_ || !owner_->HandlesMouseDown()) return QLabel::mousePressEvent(event);
    const QPoint p = event->position().toPoint();
    owner_->RaiseMouseDown(p.x(), p.y());
  }
};

LabelWidget& WidgetOf(const DesktopLabel& label) { return static_cast<LabelWidget&>(*label.Internals().widget); }

}  // namespace

void DesktopLabel::Constructor() { SetImpl(MakeControlImpl<LabelWidget>(this)); }

std::string DesktopLabel::Text() const { return WidgetOf(*this).text; }

void DesktopLabel::SetText(const std::string& text) {
  WidgetOf(*this).text = text;
  WidgetOf(*this).setText(qt::WithToolkitLineEnds(text));
}

void DesktopLabel::SetTextColor(const Ref<ColorGroup>& color) {
  textColor_ = color;
  QLabel& w = WidgetOf(*this);
  QPalette palette = w.palette();
  // A null colour restores the application palette's default text colour rather than keeping the
  // last colour set.
  palette.setColor(QPalette::WindowText, color ? ToQColor(color->ToColor()) : QApplication::palette().windowText().color());
  w.setPalette(palette);
}

void DesktopLabel::SetMultiLine(bool multiLine) { WidgetOf(*this).setWordWrap(multiLine); }

void DesktopLabel::SetSelectable(bool selectable) {
  WidgetOf(*this).setTextInteractionFlags(selectable ? Qt::TextSelectableByMouse : Qt::NoTextInteraction);
}

void DesktopLabel::SetTextAlignment(std::int64_t alignment) {
  // 2 centres and 3 right-aligns; any other value, 1 included, aligns left. Vertical alignment is
  // always top.
  const Qt::Alignment horizontal = alignment == 2 ? Qt::AlignHCenter : alignment == 3 ? Qt::AlignRight : Qt::AlignLeft;
  WidgetOf(*this).setAlignment(horizontal | Qt::AlignTop);
}

void DesktopLabel::SetBold(bool bold) { qt::SetBold(WidgetOf(*this), bold); }
void DesktopLabel::SetItalic(bool italic) { qt::SetItalic(WidgetOf(*this), italic); }
void DesktopLabel::SetUnderline(bool underline) { qt::SetUnderline(WidgetOf(*this), underline); }
void DesktopLabel::SetFontName(const std::string& name) { qt::SetFontName(WidgetOf(*this), name); }
void DesktopLabel::SetFontSize(float size) { qt::SetFontSize(WidgetOf(*this), size); }

void DesktopLabel::AddMouseDownHandler(MouseHandler handler) {
  mouseDown_ = std::move(handler);
  // An empty handler makes the label transparent to the mouse again; any handler makes it receive
  // presses.
  WidgetOf(*this).setAttribute(Qt::WA_TransparentForMouseEvents, !mouseDown_);
}

bool DesktopLabel::RaiseMouseDown(std::int64_t x, std::int64_t y) {
  // Returns false when no handler is set, otherwise the handler's result; mousePressEvent does not
  // use the value.
  return mouseDown_ && DispatchReturning([&] { return mouseDown_(*this, x, y); });
}

namespace {
// Each property pairs a name with the setter the class table applies it through.
ClassTableSlot labelClass([] {
  return ClassTableBuilder("DesktopLabel", &DesktopUIControl::Lookup())
      .Properties({
          StringProperty("Text", &DesktopLabel::SetText),
          BooleanProperty("MultiLine", &DesktopLabel::SetMultiLine),
          BooleanProperty("Selectable", &DesktopLabel::SetSelectable),
          Int64Property("TextAlignment", &DesktopLabel::SetTextAlignment),
          BooleanProperty("Bold", &DesktopLabel::SetBold),
          BooleanProperty("Italic", &DesktopLabel::SetItalic),
          BooleanProperty("Underline", &DesktopLabel::SetUnderline),
          StringProperty("FontName", &DesktopLabel::SetFontName),
          SingleProperty("FontSize", &DesktopLabel::SetFontSize),
          FontUnitProperty("FontUnit", &DesktopLabel::SetFontUnit),
      })
      .Factory([] { return Ref<Object>(std::make_shared<DesktopLabel>()); })
      .Build();
});
}  // namespace

const ClassTable& DesktopLabel::Lookup() { return labelClass.Get(); }

}  // namespace framework
