/*
 * Routes each FontStyle setter to the matching qt font helper, applied to the control's current
 * widget.
 */
#include "framework/font_style.h"

#include "framework/desktop_ui_control.h"
#include "framework/exceptions.h"
#include "framework/qt/control_impl.h"
#include "framework/qt/font_settings.h"

namespace framework {
namespace {

// Looks the widget up on every call, so that a control whose widget is gone raises
// NilObjectException and never touches a dead widget.
QWidget& WidgetOf(const DesktopUIControl& control) {
  QWidget* widget = control.Internals().widget;
  if (!widget) throw NilObjectException("The control's widget no longer exists");
  return *widget;
}

}  // namespace

void FontStyle::SetBold(bool bold) { qt::SetBold(WidgetOf(control_), bold); }
void FontStyle::SetItalic(bool italic) { qt::SetItalic(WidgetOf(control_), italic); }
void FontStyle::SetUnderline(bool underline) { qt::SetUnderline(WidgetOf(control_), underline); }
void FontStyle::SetFontName(const std::string& name) { qt::SetFontName(WidgetOf(control_), name); }
void FontStyle::SetFontSize(float size) { qt::SetFontSize(WidgetOf(control_), size); }

}  // namespace framework
