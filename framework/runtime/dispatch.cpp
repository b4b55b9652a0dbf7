// The road of program code called from the toolkit: the dispatch that keeps
// every failure from the toolkit, the unhandled-failure handling it leads
// to, and the event loop that the handling ends.

#include "framework/runtime/runtime.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "framework/backend/event_loop.h"
#include "framework/dialogs/dialog_services.h"
#include "framework/object/exceptions.h"
#include "framework/runtime/runtime_state.h"

namespace framework {

namespace {

constexpr std::int32_t kFailureExitCode = 1;

// What is reported when the report itself fails (no memory is left for its
// text or for the message box): fixed text, which needs nothing more.
constexpr const char* kFixedReport = "A failure was not handled, and it could not be reported.\n"
                                     "The application must shut down.\n";

// Ends the process at once: with the report failed, anything that still ran
// (the toolkit's frames, the finalisers) would fail again.
[[noreturn]] void EndWithFixedReport() noexcept {
  std::fputs(kFixedReport, stderr);
  std::fflush(stderr);
  std::_Exit(kFailureExitCode);
}

// Shows the failure's message, then ends the application with the failure
// status.
void ReportFailure(const std::string& message) noexcept {
  try {
    RuntimeState& state = Runtime();
    state.reportingFailure = true;
    Services().showMessage(message);
    state.reportingFailure = false;
    Quit(kFailureExitCode);
    state.failed = true;
  } catch (...) {
    EndWithFixedReport();
  }
}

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

void HandleUnhandled(std::exception_ptr exception) {
  RuntimeState& state = Runtime();
  const std::string description = Describe(exception);
  std::fprintf(stderr, "%s\n", description.c_str());
  if (state.reportingFailure || !state.failureToReport.empty()) return;  // one is being reported already
  const std::string message = description + "\nThe application must shut down.";
  if (!state.loopRunning) {
    ReportFailure(message);
    return;
  }
  // The toolkit's work on the event that failed may be half done: the
  // message box's own event loop must not run inside it. The loop ends
  // first, and the report follows once it has returned.
  state.failureToReport = message;
  Quit(kFailureExitCode);
  state.failed = true;
}

}  // namespace

std::exception_ptr RuntimeExceptionHelper(void (*fn)(void*), void* argument) {
  try {
    fn(argument);
  } catch (const RuntimeException&) {
    return std::current_exception();
  }
  return nullptr;
}

void RuntimeSetExceptionHelper(std::function<std::exception_ptr(void (*)(void*), void*)> helper) {
  Runtime().exceptionHelper = std::move(helper);
}

void RuntimeRunEventLoop() {
  RuntimeState& state = Runtime();
  if (state.quitRequested) return;
  state.loopRunning = true;
  backend::Loop().Run();
  state.loopRunning = false;
  if (!state.failureToReport.empty()) ReportFailure(std::exchange(state.failureToReport, {}));
}

void Quit(std::int32_t exitCode) {
  RuntimeState& state = Runtime();
  if (!state.failed) state.exitCode = exitCode;
  state.quitRequested = true;
  if (state.loopRunning) backend::Loop().Exit(exitCode);
}

void RuntimeHandleUnhandledException(std::exception_ptr exception) noexcept {
  try {
    HandleUnhandled(exception);
  } catch (...) {
    EndWithFixedReport();
  }
}

void Dispatch(const std::function<void()>& programCode) {
  DispatchReturning([&] {
    programCode();
    return false;
  });
}

bool DispatchReturning(const std::function<bool()>& programCode, bool fallback) {
  // Between a failure and its report the application is ending: what the
  // toolkit still delivers reaches no program code.
  if (!Runtime().failureToReport.empty()) return fallback;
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
    escaped = helper ? helper(run, &call) : RuntimeExceptionHelper(run, &call);
  } catch (...) {
    escaped = std::current_exception();
  }
  if (escaped) {
    RuntimeHandleUnhandledException(escaped);
    return fallback;
  }
  return call.result;
}

}  // namespace framework
