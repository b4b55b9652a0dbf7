/*
 * Makes every framework class table reachable at start-up by calling each class's Lookup. The
 * classes sit in named groups in a fixed array; each group's function calls its classes' Lookup
 * and discards the results, and RegisterFrameworkClasses runs the groups in array order.
 */
#include "framework/framework_classes.h"

#include "framework/color.h"
#include "framework/desktop_application.h"
#include "framework/desktop_bevel_button.h"
#include "framework/desktop_button.h"
#include "framework/desktop_canvas.h"
#include "framework/desktop_image_viewer.h"
#include "framework/desktop_label.h"
#include "framework/desktop_text_area.h"
#include "framework/desktop_window.h"
#include "framework/file_type.h"
#include "framework/folder_item.h"
#include "framework/folder_item_dialog.h"
#include "framework/graphics.h"
#include "framework/menu_item.h"
#include "framework/picture.h"
#include "framework/runtime.h"
#include "framework/weak_ref.h"

namespace framework {

namespace {

// The comma operator evaluates left to right, so within a group the classes are looked up in the
// order written; across groups, bases shown here such as FolderItemDialog and DesktopUIControl
// come before SaveFileDialog, DesktopLabel and DesktopTextArea.
const Initializer kFrameworkInitializers[] = {
    {"Object classes", [] { ColorGroup::Lookup(), WeakRef::Lookup(), FolderItem::Lookup(), FileType::Lookup(); }},
    {"Picture classes", [] { Picture::Lookup(), Graphics::Lookup(); }},
    {"Dialog classes", [] { FolderItemDialog::Lookup(), SaveFileDialog::Lookup(); }},
    {"Application class", [] { DesktopApplication::Lookup(); }},
    {"Menu classes", [] { DesktopMenuItem::Lookup(), DesktopMenuBar::Lookup(), DesktopQuitMenuItem::Lookup(); }},
    {"Window classes", [] { DesktopWindow::Lookup(), DesktopUIControl::Lookup(); }},
    {"Control classes",
     [] { DesktopCanvas::Lookup(), DesktopLabel::Lookup(), DesktopTextArea::Lookup(), DesktopButton::Lookup(); }},
    {"Plug-in controls", [] { PluginControl::Lookup(), DesktopBevelButton::Lookup(), DesktopImageViewer::Lookup(); }},
};

}  // namespace

void RegisterFrameworkClasses() {
  // Runs each group once per call, in the array's order.
  for (const Initializer& initializer : kFrameworkInitializers) initializer.run();
}

}  // namespace framework
