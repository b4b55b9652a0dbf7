#pragma once

// Test support: drives the program as a user would through the backend's
// real input, and answers the framework's modal conversations. Only tests
// include this; it names no toolkit, so the tests that use it run
// unchanged on every backend (framework/qt/testing_qt.h has the Qt part).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "framework/controls/desktop_ui_control.h"
#include "framework/controls/desktop_window.h"
#include "framework/dialogs/folder_item_dialog.h"
#include "framework/pictures/picture.h"

namespace framework::testing {

// The open window with this title, or nil.
Ref<DesktopWindow> WindowTitled(std::string_view title);
// Delivers what is pending: posted work, paints, resizes, closed windows.
void ProcessEvents();
// Waits (with a time limit) until the window is on screen.
bool WaitUntilShown(const DesktopWindow& window);

// Whether the window is on screen now.
bool IsShown(const DesktopWindow& window);

// Real input, as the platform delivers the user's; "\t" is the Tab key.
void PressKey(const DesktopWindow& window, const std::string& text);
// Whether the control has the keyboard focus of its window.
bool HasFocus(const DesktopUIControl& control);
// Types into a text control, starting at the start of its text.
void TypeText(const DesktopUIControl& control, const std::string& text);
void MovePointer(const DesktopUIControl& control, std::int64_t x, std::int64_t y, bool buttonHeld = false);
void PressPointer(const DesktopUIControl& control, std::int64_t x, std::int64_t y);
void ReleasePointer(const DesktopUIControl& control, std::int64_t x, std::int64_t y);
void Click(const DesktopUIControl& button);
// Chooses the item of that name in the window's menu bar; false when the
// bar shows no such item or it is disabled.
bool ChooseMenuItem(const DesktopWindow& window, const std::string& itemName);
// Resizes the window's content area as the user would, and waits for it.
void ResizeContent(const DesktopWindow& window, std::int64_t width, std::int64_t height);
// Closes the window as its close button does.
void CloseByUser(const DesktopWindow& window);
// How many times the control has been painted since the first call for it.
int PaintCount(const DesktopUIControl& control);
// What the control shows on screen right now.
Ref<Picture> Grab(const DesktopUIControl& control);

// Every message box the framework would show goes to the recorder instead.
// Each of these three hands the conversation back to the platform when given
// no function.
void RecordMessageBoxes(std::function<void(const std::string&)> recorder);
// Every save dialog the framework would show asks the responder instead; it
// returns the chosen file, or nil for a cancelled dialog.
void AnswerSaveDialogs(std::function<Ref<FolderItem>(const SaveFileDialog&)> responder);
// Every address System.GotoURL would open goes to the recorder instead.
void RecordOpenedURLs(std::function<void(const std::string&)> recorder);
// Picture.OpenFilesFromApp looks in this folder instead of the executable's.
void UseApplicationResourceFolder(const std::string& folder);

// The unhandled-exception handling's quit is forgotten so that tests go on.
void ForgetQuitRequest();
// The exit code the application quit with; -1 while nothing asked to quit.
int RequestedExitCode();

}  // namespace framework::testing
