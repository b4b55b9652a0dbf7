/*
 * Makes the framework's class tables by calling each class's Lookup in a fixed group order when
 * RegisterFrameworkClasses runs. The comma operator discards each returned table, since only the
 * call's effect is needed. Each group carries a label next to its function.
 */
#include "framework/lifecycle/framework_classes.h"

#include "framework/values/color.h"
#include "framework/controls/desktop_application.h"
#include "framework/controls/desktop_bevel_button.h"
#include "framework/controls/desktop_button.h"
#include "framework/controls/desktop_canvas.h"
#include "framework/controls/desktop_image_viewer.h"
#include "framework/controls/desktop_label.h"
#include "framework/controls/desktop_text_area.h"
#include "framework/controls/desktop_window.h"
#include "framework/files/file_type.h"
#include "framework/files/folder_item.h"
#include "framework/dialogs/folder_item_dialog.h"
#include "framework/pictures/graphics.h"
#include "framework/controls/menu_item.h"
#include "framework/pictures/picture.h"
#include "framework/runtime/runtime.h"
#include "framework/object/weak_ref.h"

namespace framework {

namespace {

// Groups run in array order and calls within a group from left to right, so tables listed earlier
// are made first.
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
  // An exception from an initialiser stops the remaining ones and reaches the caller.
  for (const Initializer& initializer : kFrameworkInitializers) initializer.run();
}

}  // namespace framework
