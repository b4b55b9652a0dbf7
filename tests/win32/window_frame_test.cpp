/*
 * Exercises the window frame helpers against real Win32 windows: StylesFor turns a frame request
 * into window styles, OuterSize and ContentSize convert between outer and client sizes, and
 * ApplyContentLimits clamps sizing through WM_GETMINMAXINFO. FramedWindow creates a window with
 * given styles and an optional menu, records its DPI, and answers the min/max message from its
 * stored limits, so each test can resize it and read back the client size.
 */
#include "framework/win32/window_frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "framework/win32/dpi.h"

namespace {

using framework::win32::ApplyContentLimits;
using framework::win32::ContentLimits;
using framework::win32::ContentSize;
using framework::win32::FrameRequest;
using framework::win32::FrameStyles;
using framework::win32::OuterSize;
using framework::win32::StylesFor;

// A real top-level window with the styles, a menu bar if asked for, and the
// content limits answered from WM_GETMINMAXINFO.
class FramedWindow {
 public:
  FramedWindow(const FrameStyles& styles, bool withMenu, ContentLimits limits = {})
      : styles_(styles), withMenu_(withMenu), limits_(limits) {
    // Registered once per process on first construction; the class name must match the one passed
    // to CreateWindowExW below.
    static const ATOM windowClass = [] {
      WNDCLASSEXW description{};
      description.cbSize = sizeof description;
      description.lpfnWndProc = Procedure;
      description.hInstance = GetModuleHandleW(nullptr);
      description.lpszClassName = L"FrameTestWindow";
      return RegisterClassExW(&description);
    }();
    (void)windowClass;
    HMENU menu = nullptr;
    if (withMenu) {
      menu = CreateMenu();
      AppendMenuW(menu, MF_STRING, 1, L"&File");
    }
    // Passing this as the creation parameter lets Procedure find the object; the 100 x 100 size is
    // replaced by the tests' own resizes.
    window_ = CreateWindowExW(styles.exStyle, L"FrameTestWindow", L"frame", styles.style, 10, 10, 100, 100,
                              nullptr, menu, GetModuleHandleW(nullptr), this);
    // Taken from the window once it exists, so OuterSize and ApplyContentLimits work at the
    // window's own DPI.
    dpi_ = framework::win32::DpiOf(window_);
  }
  ~FramedWindow() { DestroyWindow(window_); }

  HWND Handle() const { return window_; }
  // SetWindowPos sends WM_GETMINMAXINFO, so the requested outer size may be clamped by the content
  // limits; the result is the client size that actually followed.
  SIZE ResizeOuter(SIZE outer) {
    SetWindowPos(window_, nullptr, 0, 0, outer.cx, outer.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return ContentSize(window_);
  }
  // A correct OuterSize makes this return exactly the content size asked for.
  SIZE ResizeContent(SIZE content) { return ResizeOuter(OuterSize(content, styles_, withMenu_, dpi_)); }

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // WM_GETMINMAXINFO arrives before WM_NCCREATE, when no object pointer is stored yet; the self
    // check hands that first one to DefWindowProcW.
    if (message == WM_NCCREATE)
      SetWindowLongPtrW(window, GWLP_USERDATA,
                        reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
    auto* self = reinterpret_cast<FramedWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == WM_GETMINMAXINFO && self) {
      ApplyContentLimits(*reinterpret_cast<MINMAXINFO*>(lParam), self->limits_, self->styles_, self->withMenu_,
                         self->dpi_);
      return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
  }

  FrameStyles styles_;
  bool withMenu_;
  ContentLimits limits_;
  UINT dpi_ = framework::win32::kPointsDpi;
  HWND window_ = nullptr;
};

TEST(WindowFrame, StylesFollowTheRecordedFlags) {
  struct Case {
    const char* label;
    FrameRequest request;
    DWORD present, absent;
  };
  // Each row lists styles that must all be set and styles that must all be clear; other bits are
  // left unchecked.
  const Case cases[] = {
      {"main window", {}, WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, WS_POPUP},
      {"fixed, no buttons", {true, false, false, false, false}, WS_CAPTION,
       WS_THICKFRAME | WS_MAXIMIZEBOX | WS_MINIMIZEBOX | WS_SYSMENU},
      {"fixed keeps no maximise box", {true, true, true, true, false}, WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
       WS_THICKFRAME | WS_MAXIMIZEBOX},
      {"no title bar", {false, true, true, true, true}, WS_POPUP | WS_THICKFRAME, WS_DLGFRAME | WS_SYSMENU},
  };
  for (const Case& c : cases) {
    const FrameStyles styles = StylesFor(c.request);
    EXPECT_EQ(styles.style & c.present, c.present) << c.label;
    EXPECT_EQ(styles.style & c.absent, 0u) << c.label;
  }
  EXPECT_FALSE(StylesFor({true, false, true, true, true}).closeButton);
}

TEST(WindowFrame, ContentSizeExcludesFrameTitleAndMenuBar) {
  for (bool resizeable : {true, false})
    for (bool withMenu : {true, false}) {
      // All four combinations of resizeable frame and menu bar must map a 600 x 600 content
      // request back to 600 x 600 exactly, so any frame, caption or menu height that OuterSize
      // leaves out shows up here.
      FramedWindow window(StylesFor({.resizeable = resizeable}), withMenu);
      ASSERT_TRUE(window.Handle());
      const SIZE content = window.ResizeContent({600, 600});
      EXPECT_EQ(content.cx, 600) << resizeable << withMenu;
      EXPECT_EQ(content.cy, 600) << resizeable << withMenu;
    }
}

// The limits count in points; the frame stops at them in pixels at the
// window's DPI. The screen's DPI picks the row: CTest runs these cases on
// screens of each scale.
TEST(WindowFrame, ResizingStaysWithinTheContentLimitsAtTheScreensDpi) {
  struct Case {
    UINT dpi;
    SIZE smallest, largest;
  };
  const Case cases[] = {
      {96, {64, 64}, {500, 400}},
      {120, {80, 80}, {625, 500}},
      {144, {96, 96}, {750, 600}},
      {192, {128, 128}, {1000, 800}},
  };
  // Example: at 120 DPI the 64-point minimum is 64 × 120 / 96 = 80 pixels and the 500 x 400
  // maximum becomes 625 x 500.
  const Case* c = std::find_if(std::begin(cases), std::end(cases), [](const Case& row) { return row.dpi == GetDpiForSystem(); });
  if (c == std::end(cases)) GTEST_SKIP() << "no row for " << GetDpiForSystem() << " DPI";
  FramedWindow window(StylesFor({}), true, {{64, 64}, {500, 400}});
  ASSERT_TRUE(window.Handle());
  ASSERT_EQ(framework::win32::DpiOf(window.Handle()), c->dpi);
  // A 10 x 10 outer request is below the minimum and 5000 x 5000 above the maximum, so both
  // resizes end on the limits.
  const SIZE smallest = window.ResizeOuter({10, 10});
  EXPECT_EQ(smallest.cx, c->smallest.cx);
  EXPECT_EQ(smallest.cy, c->smallest.cy);
  const SIZE largest = window.ResizeOuter({5000, 5000});
  EXPECT_EQ(largest.cx, c->largest.cx);
  EXPECT_EQ(largest.cy, c->largest.cy);
}

// The screen is larger than the limits (in points): a maximised window stays
// within them.
TEST(WindowFrame, MaximisingStaysWithinTheContentLimits) {
  const ContentLimits limits{{64, 64}, {300, 200}};
  FramedWindow window(StylesFor({}), true, limits);
  ASSERT_TRUE(window.Handle());
  ShowWindow(window.Handle(), SW_SHOWMAXIMIZED);
  const SIZE content = framework::win32::ContentSize(window.Handle());
  const int dpi = static_cast<int>(framework::win32::DpiOf(window.Handle()));
  // Points become pixels as value × dpi / 96; at 144 DPI the 300 x 200 limit allows at most 450 x
  // 300 pixels.
  EXPECT_LE(content.cx, MulDiv(300, dpi, 96));
  EXPECT_LE(content.cy, MulDiv(200, dpi, 96));
}

}  // namespace
