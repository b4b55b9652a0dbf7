/*
 * Runs the application's life from start to exit. RuntimeInit starts the toolkit,
 * RuntimePerformInitializers registers the framework's class tables and then the program's,
 * RuntimeRunEventLoop runs the loop, RuntimePerformFinalizers releases windows and the application
 * object, and RuntimeExit stops the loop and returns the exit code. Program code that the toolkit
 * calls goes through DispatchReturning, which hands any escaping exception to
 * RuntimeHandleUnhandledException. Every function shares the one RuntimeState from Runtime(). Its
 * flags loopRunning, quitRequested, reportingFailure and failed, and its failureToReport text,
 * decide whether a failure is reported at once or after the loop has returned.
 */
#include "framework/runtime.h"

#include <cstdio>
#include <memory>
#include <utility>

#include "framework/backend/toolkit.h"
#include "framework/color.h"
#include "framework/desktop_application.h"
#include "framework/desktop_bevel_button.h"
#include "framework/desktop_button.h"
#include "framework/desktop_canvas.h"
#include "framework/desktop_image_viewer.h"
#include "framework/desktop_label.h"
#include "framework/desktop_text_area.h"
#include "framework/desktop_window.h"
#include "framework/dialog_services.h"
#include "framework/exceptions.h"
#include "framework/file_type.h"
#include "framework/folder_item.h"
#include "framework/folder_item_dialog.h"
#include "framework/graphics.h"
#include "framework/menu_item.h"
#include "framework/picture.h"
#include "framework/runtime_state.h"
#include "framework/weak_ref.h"

namespace framework {

// A function-local static is built on its first call, so every caller gets the same state, however
// early it runs.
RuntimeState& Runtime() {
  static RuntimeState state;
  return state;
}

namespace {

backend::EventLoop& Loop() { return backend::Loop(); }

// The framework's own class tables, registered before the program's.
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

// Runs the entries in table order; an exception from one stops the rest and leaves this function.
void RunInitializers(std::span<const Initializer> table) {
  for (const Initializer& initializer : table) initializer.run();
}

constexpr std::int32_t kFailureExitCode = 1;

// Shows the failure's message, then ends the application with the failure
// status.
void ReportFailure(const std::string& message) {
  RuntimeState& state = Runtime();
  // reportingFailure stays true while the message box shows, so a failure raised during the report
  // is written to stderr but not reported a second time.
  state.reportingFailure = true;
  Services().showMessage(message);
  state.reportingFailure = false;
  // Quit runs before failed is set, so code 1 is still stored in exitCode; from then on, failed
  // keeps any later Quit from overwriting it.
  Quit(kFailureExitCode);
  state.failed = true;
}

// Rethrows to recover the exception's type: a RuntimeException gives its class name and message, a
// standard exception its what() text, and anything else a fixed sentence.
std::string Describe(std::exception_ptr exception) {
  try {
    std::rethrow_exception(exception);
  } catch (const RuntimeException& e) {
    return std::string("An exception of class ") + e.ClassName() + " was not handled: " + e.Message();
  } catch (const std::exception& e) {
    return std::string("An unexpected failure was not handled: ") + e.what();
  } catch (...) {
    return "An unknown failure was not handled.";
  }
}

}  // namespace

// Only the instance is kept; with no instance or an empty argv, the toolkit gets a fixed program
// name instead of argv[0].
void RuntimeInit(const ModuleInstance* instance, const void*, const std::wstring&, int) {
  Runtime().instance = instance;
  // The toolkit sees the program path only: the program takes no options,
  // so no argument may change how it runs.
  Loop().Start(instance && instance->argc > 0 ? instance->argv[0] : "prismelle");
}

void RuntimePerformInitializers() {
  try {
    RunInitializers(kFrameworkInitializers);
    // The program's table runs only when RuntimeInit was given an instance, and only after every
    // framework entry succeeded.
    if (Runtime().instance) RunInitializers(Runtime().instance->initializers);
  } catch (...) {
    // The exception is stored rather than rethrown; the caller collects it through
    // RuntimeTakePendingException.
    Runtime().pending = std::current_exception();
  }
}

// The exchange leaves null behind, so a second call returns null.
std::exception_ptr RuntimeTakePendingException() { return std::exchange(Runtime().pending, nullptr); }

void ReleaseClosedWindows() {
  // Moving into a local drops the references when the function returns; clear leaves the
  // moved-from member in a known empty state.
  auto released = std::move(Runtime().closedWindows);
  Runtime().closedWindows.clear();
}

void RuntimePerformFinalizers() {
  RuntimeState& state = Runtime();
  // Windows are closed before the framework drops its references, and closed windows are released
  // before the application object goes.
  for (const auto& window : OpenWindows()) window->Close();
  state.windows.clear();
  ReleaseClosedWindows();
  state.applicationObject.reset();
  Loop().ReleaseDeferred();
}

std::int32_t RuntimeExit() {
  Loop().Stop();
  return Runtime().exitCode;
}

// Only a RuntimeException becomes the return value; other exceptions leave this helper, and
// DispatchReturning catches them itself.
std::exception_ptr RuntimeExceptionHelper(void (*fn)(void*), void* argument) {
  try {
    fn(argument);
  } catch (const RuntimeException&) {
    return std::current_exception();
  }
  return nullptr;
}

// An empty function brings back the default helper, because DispatchReturning tests the stored
// function before using it.
void RuntimeSetExceptionHelper(std::function<std::exception_ptr(void (*)(void*), void*)> helper) {
  Runtime().exceptionHelper = std::move(helper);
}

void RuntimeSetBuildVersion(double version) { Runtime().buildVersion = version; }

// lateStartup is called at once, on the caller's stack.
void RuntimeInitializeFramework(const std::function<void()>& lateStartup) { lateStartup(); }

void RuntimeRunEventLoop() {
  RuntimeState& state = Runtime();
  // When a quit was already requested, for example by a failure reported before the loop, the loop
  // never starts.
  if (state.quitRequested) return;
  state.loopRunning = true;
  Loop().Run();
  state.loopRunning = false;
  // The exchange empties failureToReport before the report, so dispatched code runs again while
  // the box shows; a new failure then meets reportingFailure and is not reported again.
  if (!state.failureToReport.empty()) ReportFailure(std::exchange(state.failureToReport, {}));
}

void Quit(std::int32_t exitCode) {
  RuntimeState& state = Runtime();
  // After a failure the stored code stays 1: for example, a later Quit(0) from a Closing handler
  // during finalisation leaves exitCode at 1.
  if (!state.failed) state.exitCode = exitCode;
  state.quitRequested = true;
  // Outside the loop only the flags change, and a later RuntimeRunEventLoop returns at once.
  if (state.loopRunning) Loop().Exit(exitCode);
}

void RuntimeHandleUnhandledException(std::exception_ptr exception) {
  RuntimeState& state = Runtime();
  const std::string description = Describe(exception);
  std::fprintf(stderr, "%s\n", description.c_str());
  // The count grows for every failure, even one that is not reported.
  ++state.unhandledExceptions;
  if (state.reportingFailure || !state.failureToReport.empty()) return;  // one is being reported already
  const std::string message = description + "\nThe application must shut down.";
  // With no loop running there is no loop to end first, so the report is shown right away.
  if (!state.loopRunning) {
    ReportFailure(message);
    return;
  }
  // The toolkit's work on the event that failed may be half done: the
  // message box's own event loop must not run inside it. The loop ends
  // first, and the report follows once it has returned.
  state.failureToReport = message;
  Quit(kFailureExitCode);
  // Set after Quit, so that Quit still stores the failure code.
  state.failed = true;
}

void Dispatch(const std::function<void()>& programCode) {
  // The wrapper always returns false, so both success and failure give the caller false.
  DispatchReturning([&] {
    programCode();
    return false;
  });
}

bool DispatchReturning(const std::function<bool()>& programCode, bool fallback) {
  // Between a failure and its report the application is ending: what the
  // toolkit still delivers reaches no program code.
  if (!Runtime().failureToReport.empty()) return fallback;
  // run has the plain function-pointer signature the helper takes, so the code and its result
  // travel through the void pointer; result starts as fallback.
  struct Call {
    const std::function<bool()>* code;
    bool result;
  } call{&programCode, fallback};
  auto run = [](void* argument) {
    auto* c = static_cast<Call*>(argument);
    c->result = (*c->code)();
  };
  std::exception_ptr escaped;
  try {
    const auto& helper = Runtime().exceptionHelper;
    // A helper set through RuntimeSetExceptionHelper replaces the default; the try also catches
    // what the helper lets through, such as a std::exception.
    escaped = helper ? helper(run, &call) : RuntimeExceptionHelper(run, &call);
  } catch (...) {
    escaped = std::current_exception();
  }
  if (escaped) {
    RuntimeHandleUnhandledException(escaped);
    // On failure the caller gets fallback, because call.result was never assigned.
    return fallback;
  }
  return call.result;
}

}  // namespace framework
