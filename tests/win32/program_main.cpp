// Runs the Win32 backend's program tests inside the real program, started
// as its entry routine starts it, up to where the event loop would run.

#include <gtest/gtest.h>

#include <exception>

#include "startup/startup.h"
#include "framework/runtime/runtime.h"
#include "framework/testing/testing.h"
#include "framework/win32/services.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  static std::string programPath = framework::win32::Win32Files().ExecutablePath();
  static char* programOnly[] = {programPath.data(), nullptr};
  static const framework::ModuleInstance instance{1, programOnly, kProgramInitializers};
  framework::RuntimeInit(&instance, nullptr, L"", 1);
  framework::testing::RecordMessageBoxes([](const std::string&) {});
  framework::testing::RecordOpenedURLs([](const std::string&) {});
  framework::RuntimePerformInitializers();
  if (auto pending = framework::RuntimeTakePendingException()) std::rethrow_exception(pending);
  EarlyStartup();
  framework::RuntimeInitializeFramework(&LateStartup);
  const int result = RUN_ALL_TESTS();
  framework::RuntimePerformFinalizers();
  framework::RuntimeExit();
  return result;
}
