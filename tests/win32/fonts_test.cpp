#include "framework/win32/fonts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace {

using framework::win32::CreateFontFor;
using framework::win32::FontDescription;
using framework::win32::FontRequest;

LOGFONTW UserInterfaceFont() {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  return metrics.lfMessageFont;
}

TEST(Fonts, SystemIsTheUserInterfaceFontAtItsOwnSize) {
  const LOGFONTW ui = UserInterfaceFont();
  for (const char* name : {"System", ""}) {
    const LOGFONTW font = FontDescription({.name = name});
    EXPECT_EQ(std::wstring(font.lfFaceName), std::wstring(ui.lfFaceName)) << name;
    EXPECT_EQ(font.lfHeight, ui.lfHeight) << name;
  }
}

TEST(Fonts, SizesArePixelHeightsWithinReason) {
  const LOGFONTW ui = UserInterfaceFont();
  struct Case {
    float size;
    LONG height;
  };
  const Case cases[] = {{20.0f, -20},
                        {12.4f, -12},
                        {0.0f, ui.lfHeight},
                        {-3.0f, ui.lfHeight},
                        {std::numeric_limits<float>::quiet_NaN(), ui.lfHeight},
                        {1e9f, -2000}};
  for (const Case& c : cases) EXPECT_EQ(FontDescription({.size = c.size}).lfHeight, c.height) << c.size;
}

TEST(Fonts, StyleFlagsReachTheLogicalFont) {
  const LOGFONTW plain = FontDescription({});
  const LOGFONTW styled = FontDescription({.bold = true, .italic = true, .underline = true});
  EXPECT_EQ(plain.lfWeight, FW_NORMAL);
  EXPECT_FALSE(plain.lfItalic || plain.lfUnderline);
  EXPECT_EQ(styled.lfWeight, FW_BOLD);
  EXPECT_TRUE(styled.lfItalic && styled.lfUnderline);
}

TEST(Fonts, NamedFontsAskForTheirKind) {
  struct Case {
    const char* name;
    BYTE pitchAndFamily;
  };
  const Case cases[] = {{"Consolas", FIXED_PITCH | FF_MODERN},
                        {"Courier New", FIXED_PITCH | FF_MODERN},
                        {"Tahoma", DEFAULT_PITCH | FF_DONTCARE}};
  for (const Case& c : cases) {
    const LOGFONTW font = FontDescription({.name = c.name});
    EXPECT_EQ(font.lfPitchAndFamily, c.pitchAndFamily) << c.name;
    EXPECT_EQ(std::wstring(font.lfFaceName), std::wstring(c.name, c.name + std::strlen(c.name)));
  }
}

// The font mapper's choice for a font the machine may lack: a fixed-pitch
// name still gives fixed-pitch letters.
TEST(Fonts, AMissingFixedPitchFontFallsBackToAFixedPitchOne) {
  const auto font = CreateFontFor({.name = "Consolas", .size = 16});
  ASSERT_TRUE(font);
  HDC dc = CreateCompatibleDC(nullptr);
  const HGDIOBJ previous = SelectObject(dc, font.get());
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SIZE narrow{}, wide{};
  GetTextExtentPoint32W(dc, L"iiii", 4, &narrow);
  GetTextExtentPoint32W(dc, L"WWWW", 4, &wide);
  SelectObject(dc, previous);
  DeleteDC(dc);
  EXPECT_EQ(narrow.cx, wide.cx);
  EXPECT_NEAR(static_cast<double>(metrics.tmHeight - metrics.tmInternalLeading), 16.0, 1.0);  // the em height
}

}  // namespace
