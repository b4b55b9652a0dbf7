/*
 * Tests how shortcut texts become accelerator entries, how a menu tree becomes a menu bar with an
 * accelerator table, how an item's text takes its shortcut, and how line ends become CR LF. Hidden
 * menus and items are left off the bar, yet the shortcut of a hidden menu still goes into the
 * table.
 */
#include <gtest/gtest.h>

#include "framework/win32/line_ends.h"
#include "framework/win32/menu_builder.h"
#include "framework/win32/shortcut_keys.h"

namespace {

using framework::win32::AcceleratorFor;
using framework::win32::BuildMenuBar;
using framework::win32::ItemText;
using framework::win32::MenuEntry;
using framework::win32::WithWindowsLineEnds;

TEST(ShortcutKeys, TextsBecomeAccelerators) {
  struct Case {
    const char* text;
    BYTE flags;
    WORD key;
  };
  // Modifier names are matched without regard to case, and function keys and named keys are
  // covered. A key code of 0 marks a text that must be refused.
  const Case cases[] = {
      {"Ctrl+Z", FVIRTKEY | FCONTROL, 'Z'},
      {"ctrl+shift+s", FVIRTKEY | FCONTROL | FSHIFT, 'S'},
      {"Alt+F4", FVIRTKEY | FALT, VK_F4},
      {"F12", FVIRTKEY, VK_F12},
      {"Del", FVIRTKEY, VK_DELETE},
      {"Ctrl++", FVIRTKEY | FCONTROL, 0},  // no key named "+": refused below
  };
  for (const Case& c : cases) {
    // 42 is an arbitrary command ID that must come back in cmd.
    const auto accelerator = AcceleratorFor(c.text, 42);
    if (c.key == 0) {
      EXPECT_FALSE(accelerator) << c.text;
      continue;
    }
    ASSERT_TRUE(accelerator) << c.text;
    EXPECT_EQ(accelerator->fVirt, c.flags) << c.text;
    EXPECT_EQ(accelerator->key, c.key) << c.text;
    EXPECT_EQ(accelerator->cmd, 42) << c.text;
  }
  // Empty text, a modifier with no key, an unknown modifier, a function key past F24 and an
  // unknown key name all give no accelerator.
  for (const char* unreadable : {"", "Ctrl+", "Hyper+X", "F25", "Ctrl+Banana"})
    EXPECT_FALSE(AcceleratorFor(unreadable, 1)) << unreadable;
}

// The fields are text, shortcut, visibility, command and children, in that order.
MenuEntry Item(const char* text, const char* shortcut, WORD command, bool visible = true) {
  return {text, shortcut, visible, command, {}};
}

// File with an item and a separator; a hidden Edit menu whose shortcut
// still acts; Help.
MenuEntry SampleTree() {
  // The root has no text; its children become the menus of the bar.
  MenuEntry root{"", "", true, 0, {}};
  root.children.push_back({"&File", "", true, 0, {Item("Save as PNG", "", 1), Item("-", "", 0), Item("E&xit", "", 2)}});
  root.children.push_back({"&Edit", "", false, 0, {Item("&Undo", "Ctrl+Z", 3)}});
  root.children.push_back({"&Help", "", true, 0, {Item("About", "", 4), Item("Hidden", "", 5, false)}});
  return root;
}

std::wstring MenuString(HMENU menu, UINT position) {
  // 64 characters hold the sample texts; a longer text would be cut off.
  wchar_t text[64]{};
  GetMenuStringW(menu, position, text, 64, MF_BYPOSITION);
  return text;
}

TEST(MenuBar, ShowsVisibleMenusWithAccessKeysAndSeparators) {
  auto built = BuildMenuBar(SampleTree());
  ASSERT_TRUE(built.bar);
  // Edit is hidden, so the bar holds only File and Help.
  ASSERT_EQ(GetMenuItemCount(built.bar), 2);
  EXPECT_EQ(MenuString(built.bar, 0), L"&File");
  EXPECT_EQ(MenuString(built.bar, 1), L"&Help");
  HMENU file = GetSubMenu(built.bar, 0);
  ASSERT_EQ(GetMenuItemCount(file), 3);
  EXPECT_EQ(GetMenuItemID(file, 0), 1u);
  // The "-" item becomes a separator.
  EXPECT_TRUE(GetMenuState(file, 1, MF_BYPOSITION) & MF_SEPARATOR);
  EXPECT_EQ(MenuString(file, 2), L"E&xit");
  EXPECT_EQ(GetMenuItemCount(GetSubMenu(built.bar, 1)), 1) << "a hidden item is left out";
  DestroyMenu(built.bar);
}

TEST(MenuBar, HiddenMenusKeepTheirShortcuts) {
  auto built = BuildMenuBar(SampleTree());
  ASSERT_TRUE(built.accelerators);
  ACCEL table[4]{};
  // Undo's Ctrl+Z is the only shortcut in the tree, so exactly one entry is copied, and it comes
  // from the hidden Edit menu.
  ASSERT_EQ(CopyAcceleratorTableW(built.accelerators.get(), table, 4), 1);
  EXPECT_EQ(table[0].cmd, 3);
  EXPECT_EQ(table[0].key, 'Z');
  DestroyMenu(built.bar);
}

TEST(MenuBar, ShortcutsShowAfterATab) {
  EXPECT_EQ(ItemText(Item("&Undo", "Ctrl+Z", 3)), L"&Undo\tCtrl+Z");
  EXPECT_EQ(ItemText(Item("Save as PNG", "", 1)), L"Save as PNG");
}

TEST(LineEnds, EveryLineEndBecomesCrLf) {
  struct Case {
    const char* text;
    const char* converted;
  };
  // A lone LF and a lone CR each become CR LF, and an existing CR LF stays a single one.
  // "a\r\r\nb" is a lone CR followed by a CR LF, so it holds two line ends.
  const Case cases[] = {{"a\nb", "a\r\nb"},           {"a\r\nb", "a\r\nb"},  {"a\rb", "a\r\nb"},
                        {"a\n\nb", "a\r\n\r\nb"},     {"a\r\r\nb", "a\r\n\r\nb"}, {"\n", "\r\n"},
                        {"no line end", "no line end"}, {"", ""}};
  for (const Case& c : cases) EXPECT_EQ(WithWindowsLineEnds(c.text), c.converted) << c.text;
}

}  // namespace
