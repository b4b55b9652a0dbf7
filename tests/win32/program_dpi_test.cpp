// The program's windows on screens of 100 %, 125 %, 150 % and 200 %: the
// native windows, controls and fonts are made in pixels at the window's DPI,
// while the program keeps seeing points (pixels at 96 DPI) everywhere. The
// screen's DPI picks the row of the table: CTest runs these cases on a screen
// of each scale (Wine takes it from LogPixels).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>

#include "drawing/window1.h"
#include "framework/files/folder_item.h"
#include "framework/pictures/picture.h"
#include "framework/testing/testing.h"
#include "framework/pictures/picture_files.h"
#include "framework/win32/testing_win32.h"
#include "framework/win32/text_encoding.h"
#include "info/win_about.h"
#include "tests/win32/window_probes.h"

namespace {

using win32_test::ClientSize;
using win32_test::Lit;

using framework::testing::HandleOf;

// The main window is made 450 x 450 points for these cases: at 200 % its
// 600 x 600 points would not fit the test screen's 1024 pixels of height.
constexpr int kMainSide = 450;

struct DpiCase {
  UINT dpi;
  int main;    // the main window's content and canvas side, 450 points
  SIZE label;  // the instructions, 121 x 78 points
  SIZE about;  // the About window's content, 234 x 398 points
};

const DpiCase kCases[] = {
    {96, 450, {121, 78}, {234, 398}},
    {120, 563, {151, 98}, {293, 498}},
    {144, 675, {182, 117}, {351, 597}},
    {192, 900, {242, 156}, {468, 796}},
};

LONG FontHeightOf(HWND control) {
  LOGFONTW font{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font, &font);
  return font.lfHeight;
}

// The interface font's height at the DPI: 9 points as Windows and Wine
// answer it at 96 DPI, scaled.
LONG InterfaceFontHeight(UINT dpi) {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, 96);
  return MulDiv(metrics.lfMessageFont.lfHeight, static_cast<int>(dpi), 96);
}

// The main window goes to a monitor of that DPI, as Windows tells it, with
// the place Windows suggests: where it is, with its content at the new
// scale. Wine never moves a window to another scale, so the test tells it;
// the frame stays as the system draws it on this screen.
void MoveToMonitorAt(HWND window, UINT dpi) {
  RECT frame{}, client{};
  GetWindowRect(window, &frame);
  GetClientRect(window, &client);
  const int content = MulDiv(kMainSide, static_cast<int>(dpi), 96);
  RECT suggested = frame;
  suggested.right += content - client.right;
  suggested.bottom += content - client.bottom;
  SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
  framework::testing::ProcessEvents();
}

const DpiCase* RowFor(UINT dpi) {
  const DpiCase* row = std::find_if(std::begin(kCases), std::end(kCases), [dpi](const DpiCase& c) { return c.dpi == dpi; });
  return row == std::end(kCases) ? nullptr : row;
}

class ProgramAtScreenDpi : public ::testing::Test {
 protected:
  void SetUp() override {
    row_ = RowFor(GetDpiForSystem());
    if (!row_) GTEST_SKIP() << "no row for " << GetDpiForSystem() << " DPI";
    framework::testing::ForgetQuitRequest();
    main_ = Window1::ImplicitInstance();
    ASSERT_TRUE(framework::testing::WaitUntilShown(*main_));
    framework::testing::ResizeContent(*main_, kMainSide, kMainSide);
  }
  void TearDown() override {
    if (auto about = winAbout::ImplicitInstance(); framework::testing::IsShown(*about))
      framework::testing::Click(*about->Button1());
    if (row_) framework::testing::ResizeContent(*main_, 600, 600);
  }
  const DpiCase& Row() const { return *row_; }
  // A fresh picture and one stroke from (350, 300) to (420, 330) in points.
  void DrawAStroke() {
    auto canvas = main_->CanvasPrismelle();
    framework::testing::PressPointer(*canvas, 300, 300);
    framework::testing::ReleasePointer(*canvas, 300, 300);
    framework::testing::MovePointer(*canvas, 350, 300);
    framework::testing::MovePointer(*canvas, 420, 330);
  }
  int Scaled(int points) const { return MulDiv(points, static_cast<int>(Row().dpi), 96); }

  const DpiCase* row_ = nullptr;
  framework::Ref<Window1> main_;
};

TEST_F(ProgramAtScreenDpi, TheMainWindowIsMadeInPixelsAndSeenInPoints) {
  const DpiCase& c = Row();
  const SIZE content = ClientSize(HandleOf(*main_));
  EXPECT_EQ(content.cx, c.main);
  EXPECT_EQ(content.cy, c.main);
  const SIZE canvas = ClientSize(HandleOf(*main_->CanvasPrismelle()));
  EXPECT_EQ(canvas.cx, c.main);
  EXPECT_EQ(canvas.cy, c.main);
  const SIZE label = ClientSize(HandleOf(*main_->LabelInstructions()));
  EXPECT_EQ(label.cx, c.label.cx);
  EXPECT_EQ(label.cy, c.label.cy);
  EXPECT_EQ(FontHeightOf(HandleOf(*main_->LabelInstructions())), InterfaceFontHeight(c.dpi));
  EXPECT_EQ(main_->Width(), kMainSide);
  EXPECT_EQ(main_->Height(), kMainSide);
  EXPECT_EQ(main_->CanvasPrismelle()->Width(), kMainSide);
  EXPECT_EQ(main_->CanvasPrismelle()->Height(), kMainSide);
}

// The stroke lands where the pointer was, in points: the buffer and the
// saved file keep the canvas's size in points; the screen shows the picture
// stretched to its pixels.
TEST_F(ProgramAtScreenDpi, PointerPositionsAndTheSavedPictureAreInPoints) {
  DrawAStroke();
  const auto shot = framework::testing::Grab(*main_->CanvasPrismelle());
  ASSERT_TRUE(shot);
  ASSERT_EQ(shot->Width(), Row().main);
  ASSERT_EQ(shot->Height(), Row().main);
  EXPECT_GT(Lit(*shot, Scaled(380), Scaled(280), Scaled(60), Scaled(70)), 20) << "the stroke";
  EXPECT_GT(Lit(*shot, Scaled(10), Scaled(270), Scaled(60), Scaled(80)), 20) << "its mirrored copy";
  EXPECT_EQ(Lit(*shot, Scaled(420), Scaled(420), Scaled(30), Scaled(30)), 0) << "a corner stays black";

  wchar_t folder[MAX_PATH]{};
  GetTempPathW(MAX_PATH, folder);
  const std::filesystem::path file =
      std::filesystem::path(folder) / (L"prismelle-dpi-" + std::to_wstring(GetCurrentProcessId()) + L".png");
  framework::testing::AnswerSaveDialogs(
      [&](const framework::SaveFileDialog&) { return std::make_shared<framework::FolderItem>(file.string()); });
  ASSERT_TRUE(framework::testing::ChooseMenuItem(*main_, "FileSaveasPNG"));
  framework::testing::AnswerSaveDialogs(nullptr);
  const auto saved = framework::LoadPictureFile(file.string());
  std::filesystem::remove(file);
  ASSERT_TRUE(saved);
  ASSERT_EQ(saved->Width(), kMainSide);
  ASSERT_EQ(saved->Height(), kMainSide);
  EXPECT_GT(Lit(*saved, 380, 280, 60, 70), 20) << "the stroke, where the pointer was in points";
  EXPECT_EQ(Lit(*saved, 420, 420, 30, 30), 0);
}

// A new DPI that keeps the size in points raises no Resized: the drawing
// stays, shown at the new scale, and the controls and fonts follow.
TEST_F(ProgramAtScreenDpi, AMoveToAnotherScaleKeepsTheDrawing) {
  DrawAStroke();
  const HWND window = HandleOf(*main_);
  for (const DpiCase& next : kCases) {
    MoveToMonitorAt(window, next.dpi);
    const auto at = [&next](int points) { return MulDiv(points, static_cast<int>(next.dpi), 96); };
    EXPECT_EQ(ClientSize(window).cx, next.main) << next.dpi;
    EXPECT_EQ(ClientSize(window).cy, next.main) << next.dpi;
    EXPECT_EQ(main_->Width(), kMainSide) << next.dpi;
    EXPECT_EQ(ClientSize(HandleOf(*main_->CanvasPrismelle())).cx, next.main) << next.dpi;
    EXPECT_EQ(ClientSize(HandleOf(*main_->LabelInstructions())).cx, next.label.cx) << next.dpi;
    EXPECT_EQ(FontHeightOf(HandleOf(*main_->LabelInstructions())), InterfaceFontHeight(next.dpi)) << next.dpi;
    const auto shot = framework::testing::Grab(*main_->CanvasPrismelle());
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->Width(), next.main);
    ASSERT_EQ(shot->Height(), next.main);
    EXPECT_GT(Lit(*shot, at(380), at(280), at(60), at(70)), 20) << "the stroke is still there at " << next.dpi;
  }
  MoveToMonitorAt(window, Row().dpi);
  EXPECT_EQ(ClientSize(window).cx, Row().main);
}

// The About window keeps its fixed size in points, and every caption fits
// the control that shows it.
TEST_F(ProgramAtScreenDpi, TheAboutWindowKeepsItsSizeInPointsAndItsCaptionsFit) {
  ASSERT_TRUE(framework::testing::ChooseMenuItem(*main_, "HelpAbout"));
  auto about = winAbout::ImplicitInstance();
  ASSERT_TRUE(framework::testing::WaitUntilShown(*about));
  const SIZE content = ClientSize(HandleOf(*about));
  EXPECT_EQ(content.cx, Row().about.cx);
  EXPECT_EQ(content.cy, Row().about.cy);
  EXPECT_EQ(about->Width(), 234);
  int captions = 0;
  for (HWND child = GetWindow(HandleOf(*about), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    wchar_t text[256]{};
    const int length = GetWindowTextW(child, text, 256);
    if (length == 0 || !IsWindowVisible(child)) continue;
    ++captions;
    const SIZE box = ClientSize(child);
    HDC dc = GetDC(child);
    const HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(child, WM_GETFONT, 0, 0)));
    RECT needed{0, 0, box.cx, 0};
    DrawTextW(dc, text, length, &needed, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    SelectObject(dc, previous);
    ReleaseDC(child, dc);
    EXPECT_LE(needed.right, box.cx) << "'" << framework::win32::Narrow(text) << "'";
    EXPECT_LE(needed.bottom, box.cy) << "'" << framework::win32::Narrow(text) << "'";
  }
  EXPECT_GE(captions, 6);
}

}  // namespace
