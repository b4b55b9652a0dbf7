// The start-up's table of initialisers and its failure road: an exception
// left by the initialisers goes to the unhandled-exception handling and no
// start-up step runs.

#include <gtest/gtest.h>

#include <string>

#include "app/app.h"
#include "app/file_type_group1.h"
#include "startup/startup.h"
#include "drawing/window1.h"
#include "framework/object/exceptions.h"
#include "framework/files/file_type.h"
#include "framework/runtime/runtime_state.h"
#include "framework/testing/testing.h"
#include "tests/support/program_fixture.h"

namespace {

TEST(StartUp, ProgramInitialisersRunInTheirStatedOrder) {
  const char* expected[] = {
      "App.__ctblinit",         "Window1.__ctblinit",           "MainMenuBar._implicitInstance",
      "MainMenuBar.__ctblinit", "FileTypeGroup1.pAllFileTypes", "FileTypeGroup1.pPng",
      "winLicense.__ctblinit",  "winAbout.__ctblinit",
  };
  ASSERT_EQ(std::size(kProgramInitializers), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) EXPECT_STREQ(kProgramInitializers[i].name, expected[i]);
}

TEST(StartUp, EveryProgramClassIsRegisteredAfterTheInitialisers) {
  for (const char* name : {"App", "Window1.Window1", "MainMenuBar.MainMenuBar", "winLicense.winLicense",
                           "winAbout.winAbout"})
    EXPECT_NE(framework::FindClass(name), nullptr) << name;
}

// Main() meets the exception an initialiser left pending: it reports it
// through the unhandled-exception handling, which quits with a failure
// code, and makes no application object, file type or window.
TEST(StartUp, PendingInitialiserFailureSkipsEveryStartUpStep) {
  const auto app = App::Instance();
  const auto window = Window1::ImplicitInstance();
  const auto messages = test_support::MessageLog().size();

  framework::Runtime().pending = std::make_exception_ptr(framework::NilObjectException("left by an initialiser"));
  EXPECT_NO_THROW(Main());

  ASSERT_EQ(test_support::MessageLog().size(), messages + 1);
  EXPECT_NE(test_support::MessageLog().back().find("NilObjectException"), std::string::npos);
  EXPECT_NE(test_support::MessageLog().back().find("left by an initialiser"), std::string::npos);
  EXPECT_NE(framework::testing::RequestedExitCode(), 0);
  EXPECT_EQ(framework::RuntimeTakePendingException(), nullptr) << "taken once";

  EXPECT_EQ(App::Instance(), app);
  EXPECT_EQ(Window1::ImplicitInstance(), window);
  EXPECT_EQ(framework::FileTypeRegistrationCount("image/png"), 1);
  EXPECT_EQ(FileTypeGroup1::AllFileTypes().size(), 1u);
  framework::testing::ForgetQuitRequest();
}

}  // namespace
