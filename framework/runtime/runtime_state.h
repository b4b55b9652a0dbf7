#pragma once

#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "framework/object/object.h"
#include "framework/runtime/runtime.h"

namespace framework {

class DesktopApplication;
class DesktopWindow;

// Everything the run time keeps for the life of the process.
struct RuntimeState {
  const ModuleInstance* instance = nullptr;
  std::exception_ptr pending;
  std::function<std::exception_ptr(void (*)(void*), void*)> exceptionHelper;
  double buildVersion = 0;
  bool loopRunning = false;
  bool quitRequested = false;
  bool reportingFailure = false;
  // An unhandled failure ends the application: its status is the exit code,
  // whatever quits after it.
  bool failed = false;
  // The message of a failure inside the event loop, shown once the loop has
  // returned.
  std::string failureToReport;
  std::int32_t exitCode = 0;
  Ref<DesktopApplication> applicationObject;
  std::vector<Ref<DesktopWindow>> windows;  // the open windows the framework holds
  std::vector<Ref<DesktopWindow>> closedWindows;  // closed, released when the loop next runs
};

RuntimeState& Runtime();
void ReleaseClosedWindows();

}  // namespace framework
