/*
 * Test hooks for the Qt backend. They reach the toolkit widgets behind controls and windows, and
 * replace the message-box, save-dialog and URL-opening services with test callbacks. They also
 * read or reset the runtime's exception count and quit request. The callbacks are stored in the
 * shared Services() object and the counters live in the shared Runtime() object.
 */
#include "framework/testing.h"

#include <QMenuBar>

#include "framework/menu_item.h"
#include "framework/qt/app_resources.h"
#include "framework/qt/control_impl.h"
#include "framework/qt/runtime_state.h"
#include "framework/qt/dialog_services.h"
#include "framework/qt/window_impl.h"

namespace framework::testing {

QWidget* WidgetOf(const DesktopUIControl& control) { return control.Internals().widget; }

QMainWindow* WidgetOf(const DesktopWindow& window) { return window.Internals().widget; }

// Finds the item through the window's menu tree, then matches a toolkit action by its text.
// Actions that open submenus are skipped, so only leaf items match. The first action with equal
// text wins.
QAction* MenuActionOf(const DesktopWindow& window, std::string_view itemName) {
  const auto item = window.MenuBar() ? window.MenuBar()->Lookup(itemName) : nullptr;
  QWidget* bar = WidgetOf(window)->menuWidget();
  if (!item || !bar) return nullptr;
  for (QAction* action : bar->findChildren<QAction*>())
    if (action->text().toStdString() == item->Text() && !action->menu()) return action;
  return nullptr;
}

void RecordMessageBoxes(std::function<void(const std::string&)> recorder) {
  Services().showMessage = std::move(recorder);
}

void AnswerSaveDialogs(std::function<Ref<FolderItem>(const SaveFileDialog&)> responder) {
  Services().chooseSaveFile = std::move(responder);
}

void RecordOpenedURLs(std::function<void(const std::string&)> recorder) { Services().openUrl = std::move(recorder); }

void UseApplicationResourceFolder(const std::string& folder) {
  qt::SetApplicationResourceFolder(QString::fromStdString(folder));
}

int UnhandledExceptionCount() { return Runtime().unhandledExceptions; }

// Both fields are reset, so RequestedExitCode reports -1 until the next quit request.
void ForgetQuitRequest() {
  Runtime().quitRequested = false;
  Runtime().exitCode = 0;
}

// Gives -1 when no quit was requested, so a test can tell "no quit" apart from a quit with exit
// code 0.
int RequestedExitCode() { return Runtime().quitRequested ? Runtime().exitCode : -1; }

}  // namespace framework::testing
