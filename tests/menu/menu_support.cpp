/*
 * Helpers the menu tests share. Choosing an item, pressing a control and closing windows each
 * process pending events before returning, so their effects can be checked at once. OpenWindowsOf
 * matches a window by the identity of its class table, not by name.
 */
#include "tests/menu/menu_support.h"

#include "framework/controls/desktop_ui_control.h"
#include "framework/testing/testing.h"
#include "tests/support/program_fixture.h"

namespace menu_test {

void Choose(Window1& window, const std::string& itemName) {
  // ASSERT_TRUE inside a void helper ends only this helper, so the calling test carries on after
  // the failure.
  ASSERT_TRUE(framework::testing::ChooseMenuItem(window, itemName)) << itemName << " is not shown enabled";
  test_support::ProcessEvents();
}

std::vector<framework::Ref<framework::DesktopWindow>> OpenWindowsOf(const framework::ClassTable& table) {
  std::vector<framework::Ref<framework::DesktopWindow>> found;
  for (const auto& window : framework::OpenWindows())
    if (&window->ClassInfo() == &table) found.push_back(window);
  return found;
}

void CloseOtherWindows(const Window1& main) {
  for (const auto& window : framework::OpenWindows())
    if (window.get() != &main) window->Close();
  test_support::ProcessEvents();
}

void Press(const framework::DesktopWindow& window, const std::string& controlName) {
  const auto control = window.ControlByName(controlName);
  ASSERT_NE(control, nullptr) << controlName;
  framework::testing::Click(*control);
  test_support::ProcessEvents();
}

}  // namespace menu_test
