// The application object after start-up: its version data, its class table
// and the events it handles (none).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/app.h"
#include "framework/controls/desktop_application.h"

// Gives the tests a route to App's IsEventImplemented.
struct AppTestAccess {
  static bool IsEventImplemented(const App& app, const std::string& event) { return app.IsEventImplemented(event); }
};

namespace {

TEST(AppObject, ReportsItsVersionData) {
  const auto app = App::Instance();
  ASSERT_NE(app, nullptr);
  struct Row {
    const char* property;
    std::int64_t value, expected;
  };
  // One row per version property, with the property name streamed into each failure message;
  // Version joins the four numbers with dots, giving 1.0.1.0.
  const Row rows[] = {
      {"MajorVersion", app->MajorVersion(), 1},        {"MinorVersion", app->MinorVersion(), 0},
      {"BugVersion", app->BugVersion(), 1},            {"NonReleaseVersion", app->NonReleaseVersion(), 0},
      {"StageCode", app->StageCode(), 3},
  };
  for (const Row& row : rows) EXPECT_EQ(row.value, row.expected) << row.property;
  EXPECT_EQ(app->Version(), "1.0.1.0");
}

// Repeated calls and the framework's application accessor must all give the same object.
TEST(AppObject, AccessorReturnsTheOneApplicationObject) {
  const auto first = App::Instance();
  EXPECT_EQ(App::Instance(), first);
  EXPECT_EQ(framework::ApplicationObject(), first);
}

TEST(AppObject, ImplementsNoEvent) {
  const auto app = App::Instance();
  // The empty name is included so that an empty query also reports false; the class table must
  // also have no event hooks.
  for (const char* event : {"Opening", "Closing", "UnhandledException", "MenuBarSelected", "Activated",
                            "Deactivated", "DocumentOpened", "KeyDown", "Resized", "Layout", ""})
    EXPECT_FALSE(AppTestAccess::IsEventImplemented(*app, event)) << event;
  EXPECT_TRUE(App::Lookup().eventHooks.empty());
}

TEST(AppClassTable, AddsItsConstructorAfterTheBaseOperations) {
  const framework::ClassTable& table = App::Lookup();
  const framework::ClassTable& base = framework::DesktopApplication::Lookup();
  EXPECT_EQ(table.name, "App");
  EXPECT_EQ(table.base, &base);

  // The expected virtual table is the base's, with App.Constructor appended.
  std::vector<std::string> vtable = base.virtualTable;
  vtable.push_back("App.Constructor");
  EXPECT_EQ(table.virtualTable, vtable);

  // App adds exactly two members after the base's. IsEventImplemented has slot -1, so it is not in
  // the virtual table. Constructor takes the first new slot, so a base table of N virtual entries
  // puts it at slot N.
  ASSERT_EQ(table.members.size(), base.members.size() + 2);
  const auto& isEventImplemented = table.members[base.members.size()];
  const auto& constructor = table.members[base.members.size() + 1];
  EXPECT_EQ(isEventImplemented.name, "App.IsEventImplemented");
  EXPECT_EQ(isEventImplemented.slot, -1);
  EXPECT_EQ(constructor.name, "App.Constructor");
  EXPECT_EQ(constructor.slot, static_cast<int>(base.virtualTable.size()));

  // Exactly one class attribute, DefaultEvent set to Opening, and the class registry finds this
  // same table by name.
  ASSERT_EQ(table.attributes.size(), 1u);
  EXPECT_EQ(table.attributes[0].name, "DefaultEvent");
  EXPECT_EQ(table.attributes[0].value, "Opening");
  EXPECT_EQ(framework::FindClass("App"), &table);
}

}  // namespace
