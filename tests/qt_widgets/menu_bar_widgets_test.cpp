// The main window's toolkit menu bar: what the user sees of the one menu
// bar's tree.

#include <gtest/gtest.h>

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "drawing/window1.h"
#include "framework/qt/testing_qt.h"

namespace {

// What the user sees: the window's toolkit menu bar.
class ShownMenuBar : public ::testing::Test {
 protected:
  // The menu bar Qt shows for the main window's implicit instance. A missing bar, or one of
  // another type, gives null and a failed expectation.
  QMenuBar* Bar() {
    auto* bar = qobject_cast<QMenuBar*>(framework::testing::WidgetOf(*Window1::ImplicitInstance())->menuWidget());
    EXPECT_NE(bar, nullptr);
    return bar;
  }
  // The menu under the bar's action at that index: 0 File, 1 Edit, 2 Help.
  QMenu* Menu(int index) { return Bar()->actions().at(index)->menu(); }
};

// Edit is hidden but stays in the bar, so there are three actions and the indexes stay fixed.
TEST_F(ShownMenuBar, ShowsFileAndHelpAndHidesEdit) {
  const QList<QAction*> menus = Bar()->actions();
  ASSERT_EQ(menus.size(), 3);
  const char* texts[] = {"&File", "&Edit", "&Help"};
  const bool visible[] = {true, false, true};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(menus[i]->text().toStdString(), texts[i]);
    EXPECT_EQ(menus[i]->isVisible(), visible[i]) << texts[i];
  }
}

TEST_F(ShownMenuBar, ItemsCarryTheirTextsShortcutsAndSeparators) {
  struct Shown {
    int menu;
    const char* text;  // nullptr: a separator
    const char* shortcut;
  };
  const Shown shown[] = {
      {0, "Save as PNG", ""}, {0, "E&xit", ""},      {1, "&Undo", "Ctrl+Z"},
      {1, nullptr, ""},       {1, "Cu&t", "Ctrl+X"}, {1, "&Copy", "Ctrl+C"},
      {1, "&Paste", "Ctrl+V"}, {1, "&Delete", ""},   {1, nullptr, ""},
      {1, "Select &All", "Ctrl+A"}, {2, "About", ""}, {2, "License Agreement", ""},
  };
  // The next action to check in each menu. Each entry advances only its own menu's position, so a
  // menu's entries are matched in order.
  int position[3] = {0, 0, 0};
  for (const Shown& s : shown) {
    const QList<QAction*> actions = Menu(s.menu)->actions();
    ASSERT_LT(position[s.menu], actions.size());
    const QAction* action = actions[position[s.menu]++];
    SCOPED_TRACE(s.text ? s.text : "separator");
    EXPECT_EQ(action->isSeparator(), s.text == nullptr);
    if (s.text) {
      EXPECT_EQ(action->text().toStdString(), s.text);
    }
    // An empty shortcut string gives an empty key sequence, so items listed without a shortcut
    // must have none.
    EXPECT_EQ(action->shortcut(), QKeySequence(QString::fromLatin1(s.shortcut)));
  }
  // Every action in each menu must have been matched, so an extra item fails too.
  for (int menu = 0; menu < 3; ++menu) EXPECT_EQ(position[menu], Menu(menu)->actions().size());
}

}  // namespace
