// The Tab key's way through the information windows: it stops only at the
// controls that are tab stops and can take the focus, in the order of their
// TabIndex, and starts again at the first after the last.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "framework/controls/desktop_ui_control.h"
#include "framework/testing/testing.h"
#include "tests/info/info_fixture.h"
#include "tests/support/program_fixture.h"

namespace {

using framework::DesktopWindow;

struct TabCase {
  const char* what;
  std::function<framework::Ref<DesktopWindow>()> open;
  std::function<void(DesktopWindow&)> change;  // nullptr: the window as its records make it
  std::vector<std::string> cycle;              // empty: Tab reaches no control
};

void PrintTo(const TabCase& c, std::ostream* os) { *os << c.what; }

// The name of the control that has the focus; "" for none.
std::string Focused(const DesktopWindow& window) {
  for (const auto& control : window.Controls())
    if (framework::testing::HasFocus(*control)) return control->Name();
  return "";
}

// Where the focus is after each of that many presses of Tab.
std::vector<std::string> FocusAlongTab(const DesktopWindow& window, std::size_t presses) {
  std::vector<std::string> seen;
  for (std::size_t i = 0; i < presses; ++i) {
    framework::testing::PressKey(window, "\t");
    test_support::ProcessEvents();
    seen.push_back(Focused(window));
  }
  return seen;
}

class KeyboardOrder : public info_test::InformationWindowsTest, public ::testing::WithParamInterface<TabCase> {};

// Tab goes once round the cycle and on to its start, wherever it began.
TEST_P(KeyboardOrder, TabVisitsTheTabStopsInTabIndexOrder) {
  const TabCase& c = GetParam();
  const auto window = c.open();
  if (c.change) c.change(*window);
  window->Show(nullptr);
  ASSERT_TRUE(framework::testing::WaitUntilShown(*window));
  const std::vector<std::string> seen = FocusAlongTab(*window, c.cycle.size() + 2);
  if (c.cycle.empty()) {
    for (const std::string& name : seen) EXPECT_EQ(name, "") << "Tab reached a control";
    return;
  }
  const auto start = std::find(c.cycle.begin(), c.cycle.end(), seen.front());
  ASSERT_NE(start, c.cycle.end()) << "Tab first reached " << seen.front();
  const std::size_t first = static_cast<std::size_t>(start - c.cycle.begin());
  for (std::size_t i = 0; i < seen.size(); ++i)
    EXPECT_EQ(seen[i], c.cycle[(first + i) % c.cycle.size()]) << "after press " << i + 1;
}

framework::Ref<DesktopWindow> About() { return winAbout::ImplicitInstance(); }
framework::Ref<DesktopWindow> Licence() { return winLicense::ImplicitInstance(); }

void Change(DesktopWindow& window, const char* name, const std::function<void(framework::DesktopUIControl&)>& how) {
  how(*window.ControlByName(name));
}

INSTANTIATE_TEST_SUITE_P(
    InformationWindows, KeyboardOrder,
    ::testing::Values(
        // The labels never take the focus; the picture is a tab stop.
        TabCase{"About", &About, nullptr, {"Button1", "imgDonate", "btnLicense"}},
        TabCase{"AboutWithThePictureLast", &About,
                [](DesktopWindow& w) { Change(w, "imgDonate", [](auto& c) { c.SetTabIndex(7); }); },
                {"Button1", "btnLicense", "imgDonate"}},
        TabCase{"AboutWithOkNoTabStop", &About,
                [](DesktopWindow& w) { Change(w, "Button1", [](auto& c) { c.SetTabStop(false); }); },
                {"imgDonate", "btnLicense"}},
        // Neither the text area nor the OK button is a tab stop.
        TabCase{"Licence", &Licence, nullptr, {}}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
