// The real entry routine from the process's start to its exit code, with
// every object the start-up makes recorded in the order it is made: the PNG
// file type before the application object, the application object before
// its menu bar, and all of them before the main window.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/main_menu_bar.h"
#include "startup/startup.h"
#include "drawing/window1.h"
#include "framework/backend/toolkit.h"
#include "framework/files/file_type.h"
#include "framework/testing/testing.h"

namespace {

char* programPath = nullptr;

std::vector<std::string>& MadeClasses() {
  static std::vector<std::string> made;
  return made;
}

}  // namespace

// The linker hands every call of framework::CreateObject to the recording
// function below, which passes it on to the real one (-Wl,--wrap in
// tests/app/CMakeLists.txt).
framework::Ref<framework::Object> RealCreateObject(const framework::ClassTable& table) asm(
    "__real__ZN9framework12CreateObjectERKNS_10ClassTableE");
framework::Ref<framework::Object> RecordingCreateObject(const framework::ClassTable& table) asm(
    "__wrap__ZN9framework12CreateObjectERKNS_10ClassTableE");

framework::Ref<framework::Object> RecordingCreateObject(const framework::ClassTable& table) {
  MadeClasses().push_back(table.name);
  auto made = RealCreateObject(table);
  // Once the main window is open, the user closes it from the event loop.
  if (table.name == Window1::Lookup().name)
    framework::backend::Loop().Post(
        [] { framework::testing::CloseByUser(*Window1::ImplicitInstance()); });
  return made;
}

namespace {

TEST(StartUpOrder, FileTypesThenApplicationObjectWithItsMenuBarThenMainWindow) {
  std::vector<std::string> messages;
  framework::testing::RecordMessageBoxes([&](const std::string& text) { messages.push_back(text); });
  char* arguments[] = {programPath, nullptr};
  const framework::ModuleInstance instance{1, arguments, kProgramInitializers};

  EXPECT_EQ(RunProgram(&instance, nullptr, L"", 1), 0) << "closing the main window ends with 0";
  EXPECT_TRUE(messages.empty()) << messages.front();

  const std::vector<std::string> steps = {framework::FileType::Lookup().name, App::Lookup().name,
                                          MainMenuBar::Lookup().name, Window1::Lookup().name};
  std::vector<std::string> firstMade;
  for (const std::string& name : MadeClasses())
    if (std::count(steps.begin(), steps.end(), name) && !std::count(firstMade.begin(), firstMade.end(), name))
      firstMade.push_back(name);
  EXPECT_EQ(firstMade, steps);
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  programPath = argv[0];
  return RUN_ALL_TESTS();
}
