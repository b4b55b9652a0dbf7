#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <span>
#include <string>

namespace framework {

// One routine of the executable's initialiser table.
struct Initializer {
  const char* name;
  void (*run)();
};

// What the process entry knows of the running module: its arguments (the
// toolkit needs the program path) and the executable's initialiser table.
struct ModuleInstance {
  int argc;
  char** argv;
  std::span<const Initializer> initializers;
};

// Run-time set-up: makes the toolkit ready. The command line and show mode
// are accepted and left unread.
void RuntimeInit(const ModuleInstance* instance, const void* previousInstance, const std::wstring& commandLine,
                 int showMode);
// Runs the framework's own initialisers, then the executable's, in order. A
// failure stops them and stays pending for the main routine.
void RuntimePerformInitializers();
// Releases every window and the application object.
void RuntimePerformFinalizers();
// Ends the run time; returns the exit code the application quit with.
std::int32_t RuntimeExit();

// The exception that the initialisers left, taken once.
std::exception_ptr RuntimeTakePendingException();

// The exception helper: calls fn(argument) and returns the runtime exception
// that escaped it, or null when it returned normally. Other exceptions pass on.
std::exception_ptr RuntimeExceptionHelper(void (*fn)(void*), void* argument);
void RuntimeSetExceptionHelper(std::function<std::exception_ptr(void (*)(void*), void*)> helper);
void RuntimeSetBuildVersion(double version);

// Framework initialisation: calls lateStartup once the framework is ready.
void RuntimeInitializeFramework(const std::function<void()>& lateStartup);
// The event loop; returns when the application quits.
void RuntimeRunEventLoop();
// Ends the application with the exit code; the event loop returns. Once an
// unhandled failure has ended the application, its failure status stays the
// exit code whatever quits after it (the windows' Closing handlers among
// them).
void Quit(std::int32_t exitCode = 0);
// The default handling of an exception nobody caught: report it to the user
// and end the application with a failure exit code. Inside the event loop
// the loop ends first and the message is shown once it has returned, after
// the event that failed; no program code runs in between. When the report
// itself fails (no memory left for it), a fixed report goes to the standard
// error and the process ends at once with the failure code.
void RuntimeHandleUnhandledException(std::exception_ptr exception) noexcept;

// Runs program code called from the toolkit: an exception never leaves it,
// it goes to the unhandled-exception handling instead.
void Dispatch(const std::function<void()>& programCode);
bool DispatchReturning(const std::function<bool()>& programCode, bool fallback = false);

}  // namespace framework
