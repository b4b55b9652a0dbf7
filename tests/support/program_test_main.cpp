// Starts the program as its entry routine does, on the offscreen platform,
// up to the point where the event loop would run; the tests then act as the
// event loop's users.

#include <gtest/gtest.h>

#include "app/startup.h"
#include "framework/runtime.h"
#include "framework/testing.h"
#include "tests/support/program_fixture.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  char* programOnly[] = {argv[0], nullptr};
  const framework::ModuleInstance instance{1, programOnly, kProgramInitializers};
  framework::RuntimeInit(&instance, nullptr, L"", 1);
  framework::testing::RecordMessageBoxes(
      [](const std::string& text) { test_support::MessageLog().push_back(text); });
  framework::RuntimePerformInitializers();
  if (auto pending = framework::RuntimeTakePendingException()) std::rethrow_exception(pending);
  EarlyStartup();
  framework::RuntimeInitializeFramework(&LateStartup);
  const int result = RUN_ALL_TESTS();
  framework::RuntimePerformFinalizers();
  framework::RuntimeExit();
  return result;
}
