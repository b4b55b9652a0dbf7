// The process's exit status on every road through the real entry routine,
// each run in a child process of its own: a failure in each step of the
// start-up, and one in a menu command inside the event loop, end the process
// with the failure status 1, the failure's message box shown once the failed
// event has returned to the loop; closing the main window or File > Exit
// ends it with 0. Every object the program makes passes framework::CreateObject,
// which the linker hands to the function below (-Wl,--wrap in
// tests/app/CMakeLists.txt), so a step fails where the program makes its
// object.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/main_menu_bar.h"
#include "startup/startup.h"
#include "drawing/window1.h"
#include "framework/backend/toolkit.h"
#include "framework/object/exceptions.h"
#include "framework/files/file_type.h"
#include "framework/testing/testing.h"
#include "info/win_about.h"

namespace {

char* programPath = nullptr;

// What the run in the child does.
struct Road {
  const char* name;
  std::string failingClass;  // "" makes every object
  bool failingInitializer;
  // What the user does once the main window is open.
  void (*inTheLoop)(const framework::Ref<Window1>& window);
  int status;
};

void PrintTo(const Road& r, std::ostream* os) { *os << r.name; }

// The message box that tells of the road's failure; "" when nothing failed.
std::string FailureMessageOf(const Road& r) {
  if (r.failingInitializer) return "An exception of class NilObjectException was not handled: an initialiser failed";
  if (r.failingClass.empty()) return "";
  return "An exception of class OutOfBoundsException was not handled: Not enough memory for a " + r.failingClass;
}

const Road* road = nullptr;
// Set while a user's action is being delivered inside the event loop.
bool actionRunning = false;

void RunAction(void (*action)(const framework::Ref<Window1>&)) {
  actionRunning = true;
  action(Window1::ImplicitInstance());
  actionRunning = false;
}

}  // namespace

framework::Ref<framework::Object> RealCreateObject(const framework::ClassTable& table) asm(
    "__real__ZN9framework12CreateObjectERKNS_10ClassTableE");
framework::Ref<framework::Object> FailingCreateObject(const framework::ClassTable& table) asm(
    "__wrap__ZN9framework12CreateObjectERKNS_10ClassTableE");

framework::Ref<framework::Object> FailingCreateObject(const framework::ClassTable& table) {
  if (road && table.name == road->failingClass)
    throw framework::OutOfBoundsException("Not enough memory for a " + table.name);
  auto made = RealCreateObject(table);
  if (road && road->inTheLoop && table.name == Window1::Lookup().name)
    framework::backend::Loop().Post([] { RunAction(road->inTheLoop); });
  return made;
}

namespace {

void FailInAnInitializer() { throw framework::NilObjectException("an initialiser failed"); }

// The program's initialiser table, its third entry failing.
std::vector<framework::Initializer> InitializersFor(const Road& r) {
  std::vector<framework::Initializer> table(std::begin(kProgramInitializers), std::end(kProgramInitializers));
  if (r.failingInitializer) table[2].run = &FailInAnInitializer;
  return table;
}

// Runs the program as its process entry does, with message boxes written to
// the standard error instead of shown, and ends the process with the entry
// routine's result.
[[noreturn]] void RunProgramAlong(const Road& r) {
  road = &r;
  framework::testing::RecordMessageBoxes([](const std::string& text) {
    // A message box's own event loop inside the failed event would re-enter
    // the toolkit while that event is half done.
    std::fprintf(stderr, "message box%s: %s\n", actionRunning ? " inside the failing action" : "", text.c_str());
  });
  const std::vector<framework::Initializer> initializers = InitializersFor(r);
  char* arguments[] = {programPath, nullptr};
  const framework::ModuleInstance instance{1, arguments, initializers};
  const int status = RunProgram(&instance, nullptr, L"", 1);
  std::fflush(stderr);
  std::exit(status);
}

void CloseMainWindow(const framework::Ref<Window1>& window) { framework::testing::CloseByUser(*window); }
void ChooseExit(const framework::Ref<Window1>& window) { framework::testing::ChooseMenuItem(*window, "FileQuit"); }
void ChooseAbout(const framework::Ref<Window1>& window) { framework::testing::ChooseMenuItem(*window, "HelpAbout"); }

class ExitStatus : public ::testing::TestWithParam<Road> {};

TEST_P(ExitStatus, IsTheRoadsOwn) {
  const Road& r = GetParam();
  const std::string failure = FailureMessageOf(r);
  if (!failure.empty())
    EXPECT_EXIT(RunProgramAlong(r), ::testing::ExitedWithCode(r.status),
                ::testing::HasSubstr("message box: " + failure + "\nThe application must shut down."));
  else
    EXPECT_EXIT(RunProgramAlong(r), ::testing::ExitedWithCode(r.status),
                ::testing::Not(::testing::HasSubstr("message box")));
}

INSTANTIATE_TEST_SUITE_P(
    Roads, ExitStatus,
    ::testing::Values(Road{"InitializerFails", "", true, nullptr, 1},
                      Road{"FileTypeFails", "FileType", false, nullptr, 1},
                      Road{"ApplicationObjectFails", "App", false, nullptr, 1},
                      Road{"MenuBarFails", "MainMenuBar.MainMenuBar", false, nullptr, 1},
                      Road{"MainWindowFails", "Window1.Window1", false, nullptr, 1},
                      Road{"MenuCommandFailsInTheLoop", "winAbout.winAbout", false, &ChooseAbout, 1},
                      Road{"MainWindowClosed", "", false, &CloseMainWindow, 0},
                      Road{"FileExitChosen", "", false, &ChooseExit, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Each child starts afresh from this program, with nothing of the parent's.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  programPath = argv[0];
  return RUN_ALL_TESTS();
}
