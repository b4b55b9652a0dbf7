// The main window's menu items: accessors, handler registrations, and what
// choosing an item runs.

#include <functional>

#include "framework/controls/menu_item.h"
#include "framework/testing/testing.h"
#include "info/win_about.h"
#include "info/win_license.h"
#include "tests/menu/menu_support.h"
#include "tests/support/files.h"
#include "tests/support/program_fixture.h"

namespace {

using framework::DesktopMenuItem;
using framework::Ref;

// One menu item as reached through Window1: its name, the accessor that returns it, and whether
// the window registers a menu handler under that name.
struct ItemAccessor {
  const char* name;
  std::function<Ref<DesktopMenuItem>(Window1&)> get;
  bool hasHandler;
};

// Stringizes Name for the item name and calls the accessor of the same name. An accessor that does
// not exist fails to compile; one that returns the wrong item fails ReturnsTheBarsItemOfItsName.
#define ITEM(Name, handled) ItemAccessor{#Name, [](Window1& w) -> Ref<DesktopMenuItem> { return w.Name(); }, handled}
const ItemAccessor kItems[] = {
    ITEM(HelpMenu, false),  ITEM(HelpLicenseAgreement, true), ITEM(HelpAbout, true),  ITEM(EditMenu, false),
    ITEM(EditSelectAll, false), ITEM(EditSeparator2, false), ITEM(EditClear, false),  ITEM(EditPaste, false),
    ITEM(EditCopy, false),  ITEM(EditCut, false),           ITEM(EditSeparator1, false), ITEM(EditUndo, false),
    ITEM(FileMenu, false),  ITEM(FileQuit, false),          ITEM(FileSaveasPNG, true),
};
#undef ITEM

class MenuCommands : public ::testing::Test {
 protected:
  // Clears the message log, then answers every save dialog itself. Each dialog is counted and
  // returns saveTo as the chosen file, or null, which acts as a cancel, while saveTo is empty.
  void SetUp() override {
    window = test_support::FreshMainWindow();
    menu_test::CloseOtherWindows(*window);
    test_support::MessageLog().clear();
    framework::testing::AnswerSaveDialogs([this](const framework::SaveFileDialog&) {
      ++dialogsShown;
      return saveTo.empty() ? nullptr : std::make_shared<framework::FolderItem>(saveTo);
    });
  }
  // FileQuit asks the program to exit, so the request is forgotten here and later tests do not see
  // it.
  void TearDown() override {
    menu_test::CloseOtherWindows(*window);
    framework::testing::ForgetQuitRequest();
  }

  Ref<Window1> window;
  int dialogsShown = 0;
  std::string saveTo;
};

class MenuItemAccessor : public MenuCommands, public ::testing::WithParamInterface<ItemAccessor> {};

TEST_P(MenuItemAccessor, ReturnsTheBarsItemOfItsName) {
  const auto item = GetParam().get(*window);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->Name(), GetParam().name);
  // The accessor must give the very object the menu bar finds by that name, not just an item with
  // the same name.
  EXPECT_EQ(item, window->MenuBar()->Lookup(GetParam().name));
}

TEST_P(MenuItemAccessor, OnlyTheThreeCommandsHaveHandlers) {
  EXPECT_EQ(window->HasMenuHandler(GetParam().name), GetParam().hasHandler);
}

INSTANTIATE_TEST_SUITE_P(Items, MenuItemAccessor, ::testing::ValuesIn(kItems),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuCommands, HelpAboutIsTheItemInsideTheHelpMenuAndFileQuitIsAQuitItem) {
  EXPECT_EQ(window->HelpAbout(), window->MenuBar()->Child("HelpMenu")->Child("HelpAbout"));
  EXPECT_NE(std::dynamic_pointer_cast<framework::DesktopQuitMenuItem>(window->MenuBar()->Lookup("FileQuit")), nullptr);
}

// First the dialog is cancelled. Then the chosen path lies in a folder that does not exist, so the
// write fails. Either way the handler returns true; only the failure logs a message.
TEST_F(MenuCommands, SaveHandlerReturnsTrueWhenCancelledAndWhenTheWriteFails) {
  EXPECT_TRUE(window->RunMenuHandler("FileSaveasPNG"));
  EXPECT_EQ(dialogsShown, 1);
  EXPECT_TRUE(test_support::MessageLog().empty());

  test_support::TemporaryFolder folder;
  saveTo = folder.File("missing/drawing.png");
  EXPECT_TRUE(window->RunMenuHandler("FileSaveasPNG"));
  EXPECT_EQ(dialogsShown, 2);
  ASSERT_EQ(test_support::MessageLog().size(), 1u);
  // rfind from position 0 can only match at 0, so this checks that the message starts with the
  // prefix.
  EXPECT_EQ(test_support::MessageLog()[0].rfind("Could not save file: ", 0), 0u);
}

TEST_F(MenuCommands, HelpHandlersReturnTrue) {
  EXPECT_TRUE(window->RunMenuHandler("HelpAbout"));
  EXPECT_TRUE(window->RunMenuHandler("HelpLicenseAgreement"));
  EXPECT_TRUE(test_support::MessageLog().empty()) << "nothing failed";
}

// Items nobody answers: choosing them shows no dialog, opens no window and
// ends nothing.
TEST_F(MenuCommands, EditItemsRunNothing) {
  // Snapshot of the open windows, to show that choosing the items opens and closes none.
  const auto windowsBefore = framework::OpenWindows();
  for (const char* name : {"EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear", "EditSelectAll",
                           "EditSeparator1", "EditSeparator2", "EditMenu"})
    window->RunMenuItem(*window->MenuBar()->Lookup(name));
  // Lets queued events run, so anything the items deferred happens before the checks.
  test_support::ProcessEvents();
  EXPECT_EQ(dialogsShown, 0);
  EXPECT_EQ(framework::OpenWindows(), windowsBefore);
  EXPECT_TRUE(test_support::MessageLog().empty());
  // -1 here means no exit was requested.
  EXPECT_EQ(framework::testing::RequestedExitCode(), -1);
}

TEST_F(MenuCommands, FileExitQuitsWithStatusZeroAndRunsNoneOfTheWindowsHandlers) {
  window->RunMenuItem(*window->FileQuit());
  test_support::ProcessEvents();
  // Quitting asks for exit status 0, and no dialog, About window, licence window or message
  // appears along the way.
  EXPECT_EQ(framework::testing::RequestedExitCode(), 0);
  EXPECT_EQ(dialogsShown, 0);
  EXPECT_TRUE(menu_test::OpenWindowsOf(winAbout::Lookup()).empty());
  EXPECT_TRUE(menu_test::OpenWindowsOf(winLicense::Lookup()).empty());
  EXPECT_TRUE(test_support::MessageLog().empty());
}

}  // namespace
