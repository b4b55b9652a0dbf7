#pragma once

// Test support: reaches the toolkit widgets behind framework objects and
// answers the framework's modal conversations. Only tests include this.

#include <QAction>
#include <QMainWindow>
#include <QWidget>
#include <functional>
#include <string>
#include <string_view>

#include "framework/desktop_ui_control.h"
#include "framework/desktop_window.h"
#include "framework/folder_item_dialog.h"

namespace framework::testing {

QWidget* WidgetOf(const DesktopUIControl& control);
QMainWindow* WidgetOf(const DesktopWindow& window);
// The toolkit action of the menu item of that name in the window's menu bar.
QAction* MenuActionOf(const DesktopWindow& window, std::string_view itemName);

// Every message box the framework would show goes to the recorder instead.
void RecordMessageBoxes(std::function<void(const std::string&)> recorder);
// Every save dialog the framework would show asks the responder instead; it
// returns the chosen file, or nil for a cancelled dialog.
void AnswerSaveDialogs(std::function<Ref<FolderItem>(const SaveFileDialog&)> responder);
// Every address System.GotoURL would open goes to the recorder instead.
void RecordOpenedURLs(std::function<void(const std::string&)> recorder);
// Picture.OpenFilesFromApp looks in this folder instead of the executable's.
void UseApplicationResourceFolder(const std::string& folder);

// How many exceptions reached the unhandled-exception handling so far; the
// handling's quit is forgotten so that tests go on.
int UnhandledExceptionCount();
void ForgetQuitRequest();
int RequestedExitCode();

}  // namespace framework::testing
