/*
 * Backs the DesktopButton control with a QPushButton subclass that Constructor creates and
 * WidgetOf reaches. A toolkit click goes through the widget's clicked connection to RaisePressed,
 * which runs the program's pressed_ handler inside Dispatch. The caption, default-state and font
 * setters write straight to the widget, so the widget is the only place those values are kept. The
 * class table registers the type under DesktopUIControl, with its settable properties and a
 * factory.
 */
#include "framework/desktop_button.h"

#include <QPushButton>

#include "framework/qt/control_impl.h"
#include "framework/qt/font_settings.h"
#include "framework/runtime.h"

namespace framework {
namespace {

class ButtonWidget : public ForwardingWidget<DesktopButton, QPushButton> {
 public:
  explicit ButtonWidget(DesktopButton* owner) : ForwardingWidget(owner) {
    // owner_ is tested on every click, so a click that arrives while owner_ is null does nothing.
    QObject::connect(this, &QPushButton::clicked, [this] {
      if (owner_) owner_->RaisePressed();
    });
  }
};

// The static_cast holds because Constructor always installs a ButtonWidget; before Constructor has
// run, Internals throws.
QPushButton& WidgetOf(const DesktopButton& button) { return static_cast<QPushButton&>(*button.Internals().widget); }

}  // namespace

void DesktopButton::Constructor() { SetImpl(MakeControlImpl<ButtonWidget>(this)); }

// The caption is not kept anywhere else: it is read back from the widget's text and written to it,
// converted between UTF-8 std::string and QString.
std::string DesktopButton::Caption() const { return WidgetOf(*this).text().toStdString(); }
void DesktopButton::SetCaption(const std::string& caption) { WidgetOf(*this).setText(QString::fromStdString(caption)); }

bool DesktopButton::Default() const { return WidgetOf(*this).isDefault(); }
void DesktopButton::SetDefault(bool isDefault) { WidgetOf(*this).setDefault(isDefault); }

void DesktopButton::SetBold(bool bold) { qt::SetBold(WidgetOf(*this), bold); }
void DesktopButton::SetItalic(bool italic) { qt::SetItalic(WidgetOf(*this), italic); }
void DesktopButton::SetUnderline(bool underline) { qt::SetUnderline(WidgetOf(*this), underline); }
void DesktopButton::SetFontName(const std::string& name) { qt::SetFontName(WidgetOf(*this), name); }
void DesktopButton::SetFontSize(float size) { qt::SetFontSize(WidgetOf(*this), size); }

// With no pressed_ handler set, a click is dropped here without reaching Dispatch.
void DesktopButton::RaisePressed() {
  if (pressed_) Dispatch([&] { pressed_(*this); });
}

namespace {
ClassTableSlot buttonClass([] {
  return ClassTableBuilder("DesktopButton", &DesktopUIControl::Lookup())
      .Properties({
          StringProperty("Caption", &DesktopButton::SetCaption),
          BooleanProperty("Default", &DesktopButton::SetDefault),
          BooleanProperty("Cancel", &DesktopButton::SetCancel),
          Int64Property("MacButtonStyle", &DesktopButton::SetMacButtonStyle),
          BooleanProperty("Bold", &DesktopButton::SetBold),
          BooleanProperty("Italic", &DesktopButton::SetItalic),
          BooleanProperty("Underline", &DesktopButton::SetUnderline),
          StringProperty("FontName", &DesktopButton::SetFontName),
          SingleProperty("FontSize", &DesktopButton::SetFontSize),
          FontUnitProperty("FontUnit", &DesktopButton::SetFontUnit),
      })
      .Factory([] { return Ref<Object>(std::make_shared<DesktopButton>()); })
      .Build();
});
}  // namespace

const ClassTable& DesktopButton::Lookup() { return buttonClass.Get(); }

}  // namespace framework
