#include "framework/desktop_label.h"

#include <QApplication>
#include <QLabel>

#include "framework/color.h"
#include "framework/qt/control_impl.h"
#include "framework/qt/graphics_impl.h"

namespace framework {
namespace {

class LabelWidget : public ForwardingWidget<DesktopLabel, QLabel> {
 public:
  explicit LabelWidget(DesktopLabel* owner) : ForwardingWidget(owner) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Until the label handles the mouse itself, the pointer reaches what
    // lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  std::string text;  // as the program set it, line ends included
};

LabelWidget& WidgetOf(const DesktopLabel& label) { return static_cast<LabelWidget&>(*label.Internals().widget); }

// The toolkit breaks lines at "\n"; CR LF and lone CR are line ends too.
QString ForDisplay(const std::string& text) {
  QString shown = QString::fromStdString(text);
  shown.replace("\r\n", "\n");
  shown.replace('\r', '\n');
  return shown;
}

}  // namespace

void DesktopLabel::Constructor() { SetImpl(MakeControlImpl<LabelWidget>(this)); }

std::string DesktopLabel::Text() const { return WidgetOf(*this).text; }

void DesktopLabel::SetText(const std::string& text) {
  WidgetOf(*this).text = text;
  WidgetOf(*this).setText(ForDisplay(text));
}

void DesktopLabel::SetTextColor(const Ref<ColorGroup>& color) {
  textColor_ = color;
  QLabel& w = WidgetOf(*this);
  QPalette palette = w.palette();
  palette.setColor(QPalette::WindowText, color ? ToQColor(color->ToColor()) : QApplication::palette().windowText().color());
  w.setPalette(palette);
}

void DesktopLabel::SetMultiLine(bool multiLine) { WidgetOf(*this).setWordWrap(multiLine); }

void DesktopLabel::SetSelectable(bool selectable) {
  WidgetOf(*this).setTextInteractionFlags(selectable ? Qt::TextSelectableByMouse : Qt::NoTextInteraction);
}

void DesktopLabel::SetTextAlignment(std::int64_t alignment) {
  const Qt::Alignment horizontal = alignment == 2 ? Qt::AlignHCenter : alignment == 3 ? Qt::AlignRight : Qt::AlignLeft;
  WidgetOf(*this).setAlignment(horizontal | Qt::AlignTop);
}

namespace {
template <class Change>
void ChangeFont(QLabel& label, Change change) {
  QFont font = label.font();
  change(font);
  label.setFont(font);
}
}  // namespace

void DesktopLabel::SetBold(bool bold) { ChangeFont(WidgetOf(*this), [&](QFont& f) { f.setBold(bold); }); }
void DesktopLabel::SetItalic(bool italic) { ChangeFont(WidgetOf(*this), [&](QFont& f) { f.setItalic(italic); }); }
void DesktopLabel::SetUnderline(bool underline) {
  ChangeFont(WidgetOf(*this), [&](QFont& f) { f.setUnderline(underline); });
}

void DesktopLabel::SetFontName(const std::string& name) {
  ChangeFont(WidgetOf(*this), [&](QFont& f) {
    f.setFamily(name == "System" || name.empty() ? QApplication::font().family() : QString::fromStdString(name));
  });
}

void DesktopLabel::SetFontSize(float size) {
  ChangeFont(WidgetOf(*this), [&](QFont& f) {
    f.setPointSizeF(size > 0 ? size : QApplication::font().pointSizeF());
  });
}

namespace {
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
