/*
 * Backs DesktopTextArea with a QTextEdit subclass that starts out accepting plain text only, with
 * Tab moving focus instead of typing a tab. The widget holds the text and most settings, so
 * getters read them back from it; the colours are also kept in members. Two helpers keep the
 * colour and scroll-bar setters short: SetPaletteColor writes one palette role with a fallback,
 * and ScrollBarWhen turns a yes or no into a scroll-bar policy. The class table registers the type
 * under DesktopUIControl with its properties.
 */
#include "framework/desktop_text_area.h"

#include <QTextEdit>

#include "framework/color.h"
#include "framework/qt/control_impl.h"
#include "framework/qt/font_settings.h"
#include "framework/qt/graphics_impl.h"
#include "framework/qt/text_lines.h"

namespace framework {
namespace {

class TextAreaWidget : public ForwardingWidget<DesktopTextArea, QTextEdit> {
 public:
  explicit TextAreaWidget(DesktopTextArea* owner) : ForwardingWidget(owner) {
    // These two calls match the AllowStyledText and AllowTabs properties both being off.
    setAcceptRichText(false);
    setTabChangesFocus(true);
  }
};

// The static_cast holds because Constructor always installs a TextAreaWidget; before Constructor
// has run, Internals throws.
TextAreaWidget& WidgetOf(const DesktopTextArea& area) {
  return static_cast<TextAreaWidget&>(*area.Internals().widget);
}

// A null colour sets the role to fallback, which callers take from the application palette.
// Clearing a colour therefore returns to the default instead of keeping the old one.
void SetPaletteColor(QWidget& widget, QPalette::ColorRole role, const Ref<ColorGroup>& color,
                     const QColor& fallback) {
  QPalette palette = widget.palette();
  palette.setColor(role, color ? ToQColor(color->ToColor()) : fallback);
  widget.setPalette(palette);
}

// When scroll bars are allowed, they still appear only once the text overflows.
Qt::ScrollBarPolicy ScrollBarWhen(bool has) { return has ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff; }

}  // namespace

void DesktopTextArea::Constructor() { SetImpl(MakeControlImpl<TextAreaWidget>(this)); }

// The text is read from the widget as plain text, so any styling is dropped.
std::string DesktopTextArea::Text() const { return WidgetOf(*this).toPlainText().toStdString(); }

// Line ends are converted for the toolkit, and the text always goes in as plain text, whatever
// AllowStyledText says.
void DesktopTextArea::SetText(const std::string& text) { WidgetOf(*this).setPlainText(qt::WithToolkitLineEnds(text)); }

void DesktopTextArea::SetTextColor(const Ref<ColorGroup>& color) {
  textColor_ = color;
  SetPaletteColor(WidgetOf(*this), QPalette::Text, color, QApplication::palette().text().color());
}

void DesktopTextArea::SetBackgroundColor(const Ref<ColorGroup>& color) {
  backgroundColor_ = color;
  SetPaletteColor(WidgetOf(*this), QPalette::Base, color, QApplication::palette().base().color());
}

bool DesktopTextArea::ReadOnly() const { return WidgetOf(*this).isReadOnly(); }
void DesktopTextArea::SetReadOnly(bool readOnly) { WidgetOf(*this).setReadOnly(readOnly); }

void DesktopTextArea::SetMultiLine(bool multiLine) {
  // MultiLine only switches wrapping at the widget's width; without it, lines are not wrapped, but
  // line breaks in the text still stand.
  WidgetOf(*this).setLineWrapMode(multiLine ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
}

void DesktopTextArea::SetHasBorder(bool hasBorder) {
  WidgetOf(*this).setFrameShape(hasBorder ? QFrame::StyledPanel : QFrame::NoFrame);
}

void DesktopTextArea::SetHasHorizontalScrollbar(bool has) {
  WidgetOf(*this).setHorizontalScrollBarPolicy(ScrollBarWhen(has));
}

void DesktopTextArea::SetHasVerticalScrollbar(bool has) {
  WidgetOf(*this).setVerticalScrollBarPolicy(ScrollBarWhen(has));
}

// This governs only rich text that arrives by paste or drop; SetText always inserts plain text.
void DesktopTextArea::SetAllowStyledText(bool allow) { WidgetOf(*this).setAcceptRichText(allow); }
// The value is inverted: allowing tabs means Tab is typed into the text instead of moving focus.
void DesktopTextArea::SetAllowTabs(bool allow) { WidgetOf(*this).setTabChangesFocus(!allow); }

void DesktopTextArea::SetTextAlignment(std::int64_t alignment) {
  // 2 centres and 3 right-aligns; any other value aligns left.
  const Qt::Alignment horizontal = alignment == 2 ? Qt::AlignHCenter : alignment == 3 ? Qt::AlignRight : Qt::AlignLeft;
  WidgetOf(*this).setAlignment(horizontal);
}

void DesktopTextArea::SetBold(bool bold) { qt::SetBold(WidgetOf(*this), bold); }
void DesktopTextArea::SetItalic(bool italic) { qt::SetItalic(WidgetOf(*this), italic); }
void DesktopTextArea::SetUnderline(bool underline) { qt::SetUnderline(WidgetOf(*this), underline); }
void DesktopTextArea::SetFontName(const std::string& name) { qt::SetFontName(WidgetOf(*this), name); }
void DesktopTextArea::SetFontSize(float size) { qt::SetFontSize(WidgetOf(*this), size); }

namespace {
ClassTableSlot textAreaClass([] {
  return ClassTableBuilder("DesktopTextArea", &DesktopUIControl::Lookup())
      .Properties({
          StringProperty("Text", &DesktopTextArea::SetText),
          BooleanProperty("ReadOnly", &DesktopTextArea::SetReadOnly),
          BooleanProperty("MultiLine", &DesktopTextArea::SetMultiLine),
          BooleanProperty("HasBorder", &DesktopTextArea::SetHasBorder),
          BooleanProperty("HasHorizontalScrollbar", &DesktopTextArea::SetHasHorizontalScrollbar),
          BooleanProperty("HasVerticalScrollbar", &DesktopTextArea::SetHasVerticalScrollbar),
          BooleanProperty("AllowStyledText", &DesktopTextArea::SetAllowStyledText),
          BooleanProperty("AllowSpellChecking", &DesktopTextArea::SetAllowSpellChecking),
          BooleanProperty("AllowFocusRing", &DesktopTextArea::SetAllowFocusRing),
          BooleanProperty("AllowTabs", &DesktopTextArea::SetAllowTabs),
          BooleanProperty("HideSelection", &DesktopTextArea::SetHideSelection),
          Int64Property("TextAlignment", &DesktopTextArea::SetTextAlignment),
          Int64Property("MaximumCharactersAllowed", &DesktopTextArea::SetMaximumCharactersAllowed),
          StringProperty("Format", &DesktopTextArea::SetFormat),
          StringProperty("ValidationMask", &DesktopTextArea::SetValidationMask),
          DoubleProperty("LineSpacing", &DesktopTextArea::SetLineSpacing),
          DoubleProperty("LineHeight", &DesktopTextArea::SetLineHeight),
          Int64Property("UnicodeMode", &DesktopTextArea::SetUnicodeMode),
          BooleanProperty("Bold", &DesktopTextArea::SetBold),
          BooleanProperty("Italic", &DesktopTextArea::SetItalic),
          BooleanProperty("Underline", &DesktopTextArea::SetUnderline),
          StringProperty("FontName", &DesktopTextArea::SetFontName),
          SingleProperty("FontSize", &DesktopTextArea::SetFontSize),
          FontUnitProperty("FontUnit", &DesktopTextArea::SetFontUnit),
      })
      .Factory([] { return Ref<Object>(std::make_shared<DesktopTextArea>()); })
      .Build();
});
}  // namespace

const ClassTable& DesktopTextArea::Lookup() { return textAreaClass.Get(); }

}  // namespace framework
