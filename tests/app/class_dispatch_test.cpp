// The class tables of the program's five classes, called through: each
// factory makes an object of its own class, and each event hook runs the
// class's method for that event (the one its member table names), not
// another one and not the base's.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/app.h"
#include "app/main_menu_bar.h"
#include "drawing/window1.h"
#include "framework/object/class_table.h"
#include "info/win_about.h"
#include "info/win_license.h"
#include "tests/support/program_fixture.h"

namespace {

using framework::Object;
using framework::Ref;

// Each window class with its hooked methods replaced by ones that note
// which of them ran.
struct Ran {
  std::string method;
};

class RecordingWindow1 : public Window1, public Ran {
 public:
  void Layout() override { method = "Layout"; }
  void CreateControls() override { method = "CreateControls"; }
  void AddMenuHandlers(const Ref<Object>&) override { method = "AddMenuHandlers"; }
  void Event_Closing() override { method = "Event_Closing"; }
  bool Event_KeyDown(const std::string&) override {
    method = "Event_KeyDown";
    return false;
  }
  void Event_Resized() override { method = "Event_Resized"; }
  void Event_Opening() override { method = "Event_Opening"; }
};

class RecordingLicense : public winLicense, public Ran {
 public:
  void Layout() override { method = "Layout"; }
  void CreateControls() override { method = "CreateControls"; }
  void Event_Opening() override { method = "Event_Opening"; }
};

class RecordingAbout : public winAbout, public Ran {
 public:
  void Layout() override { method = "Layout"; }
  void CreateControls() override { method = "CreateControls"; }
  void Event_Opening() override { method = "Event_Opening"; }
};

struct ClassCase {
  const char* name;
  const framework::ClassTable& (*lookup)();
  // An object of the class that notes its hooked methods; nil for a class
  // that hooks no event.
  std::function<Ref<Object>()> makeRecorder;
};

void PrintTo(const ClassCase& c, std::ostream* os) { *os << c.name; }

template <class Recorder>
std::function<Ref<Object>()> RecorderOf() {
  return [] { return Ref<Object>(std::make_shared<Recorder>()); };
}

// The method an event's hook runs: the window's own Layout, CreateControls
// and AddMenuHandlers, Event_<name> for the others.
std::string MethodFor(std::string_view event) {
  for (std::string_view own : {"Layout", "CreateControls", "AddMenuHandlers"})
    if (event == own) return std::string(event);
  return "Event_" + std::string(event);
}

class ClassDispatch : public ::testing::TestWithParam<ClassCase> {};

TEST_P(ClassDispatch, FactoryMakesAnObjectOfTheClassItself) {
  const framework::ClassTable& table = GetParam().lookup();
  const Ref<Object> made = table.factory();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(&made->ClassInfo(), &table);
}

TEST_P(ClassDispatch, EachHookRunsTheClassesMethodForItsEvent) {
  const framework::ClassTable& table = GetParam().lookup();
  if (!GetParam().makeRecorder) {
    EXPECT_TRUE(table.eventHooks.empty());
    return;
  }
  ASSERT_FALSE(table.eventHooks.empty());
  for (const auto& [event, hook] : table.eventHooks) {
    const Ref<Object> recorder = GetParam().makeRecorder();
    hook(*recorder, framework::EventArgs{});
    const std::string expected = MethodFor(event.Text());
    EXPECT_EQ(dynamic_cast<Ran&>(*recorder).method, expected) << event.Text();
    const auto* member = table.FindMember(table.ShortName() + "." + expected);
    ASSERT_NE(member, nullptr) << expected << " is not in the member table";
    EXPECT_GE(member->slot, 0) << expected << " has no place in the virtual table";
  }
}

INSTANTIATE_TEST_SUITE_P(Classes, ClassDispatch,
                         ::testing::Values(ClassCase{"App", &App::Lookup, nullptr},
                                           ClassCase{"MainMenuBar", &MainMenuBar::Lookup, nullptr},
                                           ClassCase{"Window1", &Window1::Lookup, RecorderOf<RecordingWindow1>()},
                                           ClassCase{"winLicense", &winLicense::Lookup, RecorderOf<RecordingLicense>()},
                                           ClassCase{"winAbout", &winAbout::Lookup, RecorderOf<RecordingAbout>()}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
