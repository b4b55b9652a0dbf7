// The program's windows as Windows shows them: frames, content sizes,
// limits, the menu bar, and the native controls the records ask for.

#include <gtest/gtest.h>

#include <string>

#include "drawing/window1.h"
#include "framework/testing/testing.h"
#include "framework/win32/testing_win32.h"
#include "info/win_about.h"
#include "info/win_license.h"
#include "tests/win32/window_probes.h"

namespace {

using win32_test::ClientSize;

using framework::testing::HandleOf;

// GWL_STYLE holds the style bits the tests compare against the WS_, ES_ and BS_ flags.
LONG_PTR StyleOf(HWND window) { return GetWindowLongPtrW(window, GWL_STYLE); }

std::wstring TextOf(HWND window) {
  // Room for the text plus its terminator, then cut to the count GetWindowTextW actually copied.
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

std::wstring MenuText(HMENU menu, UINT position) {
  wchar_t text[64]{};
  // Holds up to 63 characters; longer menu text is cut.
  GetMenuStringW(menu, position, text, 64, MF_BYPOSITION);
  return text;
}

// Every helper goes through the program's single main window. About and License open their windows
// by choosing menu items by name and expect the choice to succeed.
class ProgramWindows : public ::testing::Test {
 protected:
  // Any quit request left from earlier is forgotten before each test.
  void SetUp() override { framework::testing::ForgetQuitRequest(); }
  std::shared_ptr<Window1> Main() {
    auto window = Window1::ImplicitInstance();
    framework::testing::WaitUntilShown(*window);
    return window;
  }
  std::shared_ptr<winAbout> About() {
    EXPECT_TRUE(framework::testing::ChooseMenuItem(*Main(), "HelpAbout"));
    return winAbout::ImplicitInstance();
  }
  std::shared_ptr<winLicense> License() {
    EXPECT_TRUE(framework::testing::ChooseMenuItem(*Main(), "HelpLicenseAgreement"));
    return winLicense::ImplicitInstance();
  }
};

TEST_F(ProgramWindows, FramesFollowTheRecords) {
  struct Case {
    const char* title;
    HWND window;
    SIZE content;
    bool resizeable, maximizeBox, systemMenu;
  };
  // The About window has a fixed size and no system menu; the licence window can be resized but
  // not maximized.
  const Case cases[] = {
      {"main", HandleOf(*Main()), {600, 600}, true, true, true},
      {"about", HandleOf(*About()), {234, 398}, false, false, false},
      {"licence", HandleOf(*License()), {600, 576}, true, false, false},
  };
  for (const Case& c : cases) {
    const SIZE content = ClientSize(c.window);
    EXPECT_EQ(content.cx, c.content.cx) << c.title;
    EXPECT_EQ(content.cy, c.content.cy) << c.title;
    EXPECT_EQ((StyleOf(c.window) & WS_THICKFRAME) != 0, c.resizeable) << c.title;
    EXPECT_EQ((StyleOf(c.window) & WS_MAXIMIZEBOX) != 0, c.maximizeBox) << c.title;
    EXPECT_EQ((StyleOf(c.window) & WS_SYSMENU) != 0, c.systemMenu) << c.title;
    EXPECT_TRUE(StyleOf(c.window) & WS_CAPTION) << c.title;
  }
  // The licence window is closed here; the About window is left as it is.
  framework::testing::CloseByUser(*winLicense::ImplicitInstance());
}

// The user's resizing stops at the recorded content limits, 64 to 32000.
TEST_F(ProgramWindows, ResizingStopsAtTheContentLimits) {
  auto window = Main();
  framework::testing::ResizeContent(*window, 10, 10);
  // A request of 10 x 10 stops at the minimum of 64, both in the native client area and in the
  // size the program reads back.
  EXPECT_EQ(ClientSize(HandleOf(*window)).cx, 64);
  EXPECT_EQ(ClientSize(HandleOf(*window)).cy, 64);
  EXPECT_EQ(window->Width(), 64);
  MINMAXINFO limits{};
  // Asks the window for its limits directly. The maximum track size must equal the frame around a
  // 32000 x 32000 content area with a menu bar, hence TRUE for the menu in AdjustWindowRectEx.
  SendMessageW(HandleOf(*window), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
  RECT largest{0, 0, 32000, 32000};
  AdjustWindowRectEx(&largest, static_cast<DWORD>(StyleOf(HandleOf(*window))), TRUE, 0);
  EXPECT_EQ(limits.ptMaxTrackSize.x, largest.right - largest.left);
  EXPECT_EQ(limits.ptMaxTrackSize.y, largest.bottom - largest.top);
  // Back to 600 x 600, so later tests see the main window at its usual size.
  framework::testing::ResizeContent(*window, 600, 600);
  EXPECT_EQ(ClientSize(HandleOf(*window)).cx, 600);
}

TEST_F(ProgramWindows, TheMenuBarShowsVisibleMenusWithAccessKeysAndShortcuts) {
  HMENU bar = GetMenu(HandleOf(*Main()));
  ASSERT_TRUE(bar);
  // Only two menus are in the bar because the hidden Edit menu is left out.
  ASSERT_EQ(GetMenuItemCount(bar), 2) << "the Edit menu is hidden";
  EXPECT_EQ(MenuText(bar, 0), L"&File");
  EXPECT_EQ(MenuText(bar, 1), L"&Help");
  HMENU file = GetSubMenu(bar, 0);
  ASSERT_EQ(GetMenuItemCount(file), 2);
  EXPECT_EQ(MenuText(file, 0), L"Save as PNG");
  EXPECT_EQ(MenuText(file, 1), L"E&xit");
  EXPECT_EQ(MenuText(GetSubMenu(bar, 1), 0), L"About");
  ACCEL table[8]{};
  // The table takes at most 8 entries; count is how many were copied.
  const int count = CopyAcceleratorTableW(framework::testing::AcceleratorsOf(*Main()), table, 8);
  std::wstring keys;
  for (int i = 0; i < count; ++i) keys += static_cast<wchar_t>(table[i].key);
  // Ctrl with Z, X, C, V and A stays active as accelerators even though their menu is hidden.
  EXPECT_EQ(keys, L"ZXCVA") << "the hidden Edit menu's shortcuts";
  for (int i = 0; i < count; ++i) EXPECT_EQ(table[i].fVirt, FVIRTKEY | FCONTROL);
}

TEST_F(ProgramWindows, MenuItemsAreEnabledByTheirHandlers) {
  HMENU file = GetSubMenu(GetMenu(HandleOf(*Main())), 0);
  // WM_INITMENUPOPUP makes the window update the enabled state of the File menu's items, as it
  // would just before showing the menu.
  SendMessageW(HandleOf(*Main()), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(file), 0);
  EXPECT_FALSE(GetMenuState(file, 0, MF_BYPOSITION) & MF_GRAYED) << "Save as PNG has a handler";
  EXPECT_FALSE(GetMenuState(file, 1, MF_BYPOSITION) & MF_GRAYED) << "Exit quits";
  // Choosing an item that is hidden and has no handler reports false.
  EXPECT_FALSE(framework::testing::ChooseMenuItem(*Main(), "EditUndo")) << "hidden and without a handler";
}

TEST_F(ProgramWindows, TheLabelLetsThePointerThroughToTheCanvas) {
  auto window = Main();
  HWND label = HandleOf(*window->LabelInstructions());
  EXPECT_EQ(GetParent(label), HandleOf(*window->CanvasPrismelle()));
  RECT area{};
  GetWindowRect(label, &area);
  // HTTRANSPARENT makes Windows pass the pointer to the window beneath, here the canvas that is
  // the label's parent.
  EXPECT_EQ(SendMessageW(label, WM_NCHITTEST, 0, MAKELPARAM(area.left + 5, area.top + 5)), HTTRANSPARENT);
  // The label's outer size is 121 x 78, the same box the canvas test checks for letters.
  EXPECT_EQ(area.right - area.left, 121);
  EXPECT_EQ(area.bottom - area.top, 78);
}

TEST_F(ProgramWindows, TheLicenceTextIsAMultiLineEditWithWindowsLineEnds) {
  auto license = License();
  HWND text = HandleOf(*license->txtLicense());
  wchar_t className[16]{};
  GetClassNameW(text, className, 16);
  EXPECT_EQ(lstrcmpiW(className, L"Edit"), 0);
  EXPECT_TRUE(StyleOf(text) & ES_MULTILINE);
  EXPECT_TRUE(StyleOf(text) & WS_VSCROLL);
  EXPECT_FALSE(StyleOf(text) & ES_READONLY) << "the record leaves it editable";
  const std::wstring shown = TextOf(text);
  ASSERT_NE(shown.find(L"\r\n"), std::wstring::npos);
  // Every LF must follow a CR, so no bare LF line end reaches the edit control.
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (shown[i] != L'\n') continue;
    ASSERT_TRUE(i > 0 && shown[i - 1] == L'\r') << "a line end without CR at " << i;
  }
  EXPECT_NE(license->txtLicense()->Text().find("\r\n"), std::string::npos) << "read back with the platform's line ends";
  framework::testing::CloseByUser(*license);
}

TEST_F(ProgramWindows, ButtonsAreNativeButtonsOfTheirKind) {
  auto about = About();
  EXPECT_EQ(StyleOf(HandleOf(*about->Button1())) & BS_TYPEMASK, BS_DEFPUSHBUTTON) << "OK is the default button";
  EXPECT_EQ(TextOf(HandleOf(*about->Button1())), L"OK");
  auto license = License();
  // The licence window's OK button is owner-drawn, unlike About's OK, which is a standard default
  // push button.
  EXPECT_EQ(StyleOf(HandleOf(*license->btnOK())) & BS_TYPEMASK, BS_OWNERDRAW) << "the bevel button draws itself";
  framework::testing::Click(*about->Button1());
  // The About window is only hidden by OK, while the licence window is closed by its OK.
  EXPECT_FALSE(IsWindowVisible(HandleOf(*about))) << "OK hides the About window";
  framework::testing::Click(*license->btnOK());
  EXPECT_TRUE(license->IsClosed()) << "OK closes the licence window";
}

TEST_F(ProgramWindows, TypedCharactersReachTheWindow) {
  auto window = Main();
  // The title shows the symmetry count: starting from 8, '+' raises it to 9 and '-' lowers it
  // back.
  framework::testing::PressKey(*window, "+");
  EXPECT_EQ(TextOf(HandleOf(*window)), L"Tessaly Prismelle (Symmetry: 9)");
  framework::testing::PressKey(*window, "-");
  EXPECT_EQ(TextOf(HandleOf(*window)), L"Tessaly Prismelle (Symmetry: 8)");
}

// Sizes and positions beyond what Windows takes are clamped once, by the
// framework, to the limit the backend states: the native control has the
// size the framework reports, and a window's limits are ones Windows keeps.
TEST_F(ProgramWindows, OversizedGeometryIsClampedToWhatWindowsTakesAndTheControlHasIt) {
  auto window = Main();
  auto canvas = window->CanvasPrismelle();
  const framework::Rect before{canvas->Left(), canvas->Top(), canvas->Width(), canvas->Height()};
  // Each value is far outside what Windows takes: -2^40, 2^33, 2^32 + 5 and 40000 all end at the
  // limit of ±32767.
  canvas->SetLeft(-(1LL << 40));
  canvas->SetTop(1LL << 33);
  canvas->SetWidth((1LL << 32) + 5);
  canvas->SetHeight(40000);
  EXPECT_EQ(canvas->Left(), -32767);
  EXPECT_EQ(canvas->Top(), 32767);
  EXPECT_EQ(canvas->Width(), 32767);
  EXPECT_EQ(canvas->Height(), 32767);
  // The native client size matches the clamped value, so the framework and the control agree.
  const SIZE native = ClientSize(HandleOf(*canvas));
  EXPECT_EQ(native.cx, canvas->Width());
  EXPECT_EQ(native.cy, canvas->Height());
  // Restores the canvas so later tests see the usual layout.
  canvas->SetLeft(before.left);
  canvas->SetTop(before.top);
  canvas->SetWidth(before.width);
  canvas->SetHeight(before.height);

  const std::int64_t maximumWidth = window->MaximumWidth(), maximumHeight = window->MaximumHeight();
  window->SetMaximumWidth(1LL << 40);
  // 16777215 is above the limit as well and is clamped to 32767.
  window->SetMaximumHeight(16777215);
  EXPECT_EQ(window->MaximumWidth(), 32767);
  EXPECT_EQ(window->MaximumHeight(), 32767);
  // The window's earlier limits are put back for the tests that follow.
  window->SetMaximumWidth(maximumWidth);
  window->SetMaximumHeight(maximumHeight);
}

}  // namespace
