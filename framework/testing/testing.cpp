/*
 * Test helpers that act on framework windows and controls through the active backend test driver,
 * addressing each object by its Peer. They also swap the dialog service functions and reset the
 * run-time quit state. Each service setter puts back the platform's function when given an empty
 * one. The quit helpers read and clear the shared RuntimeState, so a failure in one test does not
 * end the run for the next.
 */
#include "framework/testing/testing.h"

#include "framework/backend/test_driver.h"
#include "framework/dialogs/dialog_services.h"
#include "framework/runtime/runtime_state.h"

namespace framework::testing {
namespace {

backend::TestDriver& Driver() { return backend::ActiveTestDriver(); }

}  // namespace

// A linear search over the open windows; when several share a title, the first in OpenWindows
// order is returned.
Ref<DesktopWindow> WindowTitled(std::string_view title) {
  for (const auto& window : OpenWindows())
    if (window->Title() == title) return window;
  return nullptr;
}

void ProcessEvents() { Driver().ProcessPendingEvents(); }
bool WaitUntilShown(const DesktopWindow& window) { return Driver().WaitUntilShown(window.Peer()); }

bool IsShown(const DesktopWindow& window) { return Driver().IsShown(window.Peer()); }

void PressKey(const DesktopWindow& window, const std::string& text) { Driver().PressKey(window.Peer(), text); }
bool HasFocus(const DesktopUIControl& control) { return Driver().HasFocus(control.Peer()); }
void TypeText(const DesktopUIControl& control, const std::string& text) {
  Driver().TypeText(control.Peer(), text);
}

void MovePointer(const DesktopUIControl& control, std::int64_t x, std::int64_t y, bool buttonHeld) {
  Driver().PointerMove(control.Peer(), x, y, buttonHeld);
}
void PressPointer(const DesktopUIControl& control, std::int64_t x, std::int64_t y) {
  Driver().PointerPress(control.Peer(), x, y);
}
void ReleasePointer(const DesktopUIControl& control, std::int64_t x, std::int64_t y) {
  Driver().PointerRelease(control.Peer(), x, y);
}
void Click(const DesktopUIControl& button) { Driver().Click(button.Peer()); }

bool ChooseMenuItem(const DesktopWindow& window, const std::string& itemName) {
  return Driver().ChooseMenuItem(window.Peer(), itemName);
}

void ResizeContent(const DesktopWindow& window, std::int64_t width, std::int64_t height) {
  Driver().ResizeContent(window.Peer(), width, height);
}

void CloseByUser(const DesktopWindow& window) { Driver().CloseByUser(window.Peer()); }

int PaintCount(const DesktopUIControl& control) { return Driver().PaintCount(control.Peer()); }

Ref<Picture> Grab(const DesktopUIControl& control) { return Driver().Grab(control.Peer()); }

void RecordMessageBoxes(std::function<void(const std::string&)> recorder) {
  // An empty recorder restores the platform's function, taken from PlatformDialogServices.
  Services().showMessage = recorder ? std::move(recorder) : PlatformDialogServices().showMessage;
}

void AnswerSaveDialogs(std::function<Ref<FolderItem>(const SaveFileDialog&)> responder) {
  Services().chooseSaveFile = responder ? std::move(responder) : PlatformDialogServices().chooseSaveFile;
}

void RecordOpenedURLs(std::function<void(const std::string&)> recorder) {
  Services().openUrl = recorder ? std::move(recorder) : PlatformDialogServices().openUrl;
}


// Clears every mark a failure leaves: failed, so the next Quit stores its code, and
// failureToReport, so DispatchReturning runs program code again.
void ForgetQuitRequest() {
  Runtime().quitRequested = false;
  Runtime().failed = false;
  Runtime().failureToReport.clear();
  Runtime().exitCode = 0;
}

// Returns -1 while no quit is requested; after ForgetQuitRequest it is -1 again.
int RequestedExitCode() { return Runtime().quitRequested ? Runtime().exitCode : -1; }

}  // namespace framework::testing
