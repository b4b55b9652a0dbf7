/*
 * Starts the program inside the test process the way its entry routine would. It remembers the
 * path, sets up the run time with the program's initializers and sends message boxes to a log.
 * Then it runs the initializers and the program's early and late start-up. StopProgram runs the
 * finalizers and ends the run time; the path and the log live in function-local statics.
 */
#include "tests/support/program_boot.h"

#include <cstdlib>
#include <exception>

#include "startup/startup.h"
#include "framework/runtime/runtime.h"
#include "framework/testing/testing.h"

namespace test_support {

namespace {
std::string& StartedPath() {
  static std::string path;
  return path;
}
}  // namespace

const std::string& ProgramPath() { return StartedPath(); }

void StartProgram(char* programPath) {
  StartedPath() = programPath;
#ifndef _WIN32
  // The last argument, 0, keeps any platform the caller already set.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);  // the Qt backend's headless screen
#endif
  // These are static so that the argument list and the instance outlive this call, since
  // RuntimeInit is handed their addresses.
  static char* programOnly[] = {programPath, nullptr};
  static const framework::ModuleInstance instance{1, programOnly, kProgramInitializers};
  framework::RuntimeInit(&instance, nullptr, L"", 1);
  framework::testing::RecordMessageBoxes([](const std::string& text) { MessageLog().push_back(text); });
  framework::RuntimePerformInitializers();
  // The run time holds an initializer's failure; rethrowing it here stops the start-up before
  // EarlyStartup.
  if (auto pending = framework::RuntimeTakePendingException()) std::rethrow_exception(pending);
  EarlyStartup();
  framework::RuntimeInitializeFramework(&LateStartup);
}

void StopProgram() {
  framework::RuntimePerformFinalizers();
  framework::RuntimeExit();
}

std::vector<std::string>& MessageLog() {
  static std::vector<std::string> log;
  return log;
}

}  // namespace test_support
