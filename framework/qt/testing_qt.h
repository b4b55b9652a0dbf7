#pragma once

// Test support for the tests that look at the Qt widgets themselves; every
// other test uses framework/testing.h.

#include <QAction>
#include <QImage>
#include <QMainWindow>
#include <QWidget>
#include <string_view>

#include "framework/controls/desktop_ui_control.h"
#include "framework/controls/desktop_window.h"
#include "framework/pictures/picture.h"

namespace framework::testing {

QWidget* WidgetOf(const DesktopUIControl& control);
QMainWindow* WidgetOf(const DesktopWindow& window);
// The toolkit action of the menu item of that name in the window's menu bar.
QAction* MenuActionOf(const DesktopWindow& window, std::string_view itemName);
// A copy of a picture's pixels.
QImage ImageOf(const Picture& picture);

}  // namespace framework::testing
