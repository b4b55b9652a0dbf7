/*
 * Tests how a font request becomes a Windows logical font. An empty family list falls back to the
 * system message font. Otherwise the first family that the given check reports as installed, or
 * the first generic kind, sets the face name and the pitch-and-family bits. Requested sizes are
 * scaled by the DPI, and the style flags set weight, italic and underline. The last test creates a
 * real font and measures its letters.
 */
#include "framework/win32/fonts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using framework::FontRequest;
using framework::win32::CreateFontFor;
using framework::win32::FontDescription;

// The message font from the non-client metrics, at the system DPI, is the interface font that the
// tests compare against.
LOGFONTW UserInterfaceFont() {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  return metrics.lfMessageFont;
}

// A machine that has exactly these fonts.
bool OnlyTahomaAndArial(const std::wstring& family) { return family == L"Tahoma" || family == L"Arial"; }

TEST(Fonts, NoFamilyIsTheUserInterfaceFontAtItsOwnSize) {
  const LOGFONTW ui = UserInterfaceFont();
  const LOGFONTW font = FontDescription({}, GetDpiForSystem(), OnlyTahomaAndArial);
  EXPECT_EQ(std::wstring(font.lfFaceName), std::wstring(ui.lfFaceName));
  EXPECT_EQ(font.lfHeight, ui.lfHeight);
}

TEST(Fonts, TheFirstInstalledFamilyOrGenericKindIsChosen) {
  struct Case {
    std::vector<std::string> families;
    std::wstring face;
    BYTE pitchAndFamily;
  };
  // A generic name gives an empty face with pitch and family bits, which leaves the choice to
  // Windows. A family that is not installed and has no generic after it is kept by name.
  const Case cases[] = {
      {{"Arial"}, L"Arial", DEFAULT_PITCH | FF_DONTCARE},
      {{"Consolas", "Arial"}, L"Arial", DEFAULT_PITCH | FF_DONTCARE},
      {{"Consolas", "monospace"}, L"", FIXED_PITCH | FF_MODERN},
      {{"Nowhere Sans", "sans-serif"}, L"", VARIABLE_PITCH | FF_SWISS},
      {{"Nowhere Serif", "serif"}, L"", VARIABLE_PITCH | FF_ROMAN},
      {{"Nowhere Sans"}, L"Nowhere Sans", DEFAULT_PITCH | FF_DONTCARE},  // left to the font mapper
  };
  for (const Case& c : cases) {
    const LOGFONTW font = FontDescription({.families = c.families}, 96, OnlyTahomaAndArial);
    EXPECT_EQ(std::wstring(font.lfFaceName), c.face) << c.families.front();
    EXPECT_EQ(font.lfPitchAndFamily, c.pitchAndFamily) << c.families.front();
  }
}

// A requested size becomes a negative lfHeight, which asks GDI for that character height; a size
// of 0 takes the interface font's height.
TEST(Fonts, SizeAndStylesReachTheLogicalFont) {
  const LOGFONTW plain = FontDescription({.families = {}, .pixelSize = 20}, 96);
  const LOGFONTW styled =
      FontDescription({.families = {}, .pixelSize = 0, .bold = true, .italic = true, .underline = true}, GetDpiForSystem());
  EXPECT_EQ(plain.lfHeight, -20);
  EXPECT_EQ(plain.lfWeight, FW_NORMAL);
  EXPECT_FALSE(plain.lfItalic || plain.lfUnderline);
  EXPECT_EQ(styled.lfHeight, UserInterfaceFont().lfHeight);
  EXPECT_EQ(styled.lfWeight, FW_BOLD);
  EXPECT_TRUE(styled.lfItalic && styled.lfUnderline);
}

// A size in points is made in pixels at the window's DPI; the default size
// is the interface font's at that DPI.
TEST(Fonts, SizesAreMadeAtTheDpi) {
  struct Case {
    UINT dpi;
    LONG twentyPoints;
  };
  // 20 at 120 DPI is 20 × 120 / 96 = 25, negated to -25; at 192 DPI it is 40.
  const Case cases[] = {{96, -20}, {120, -25}, {144, -30}, {192, -40}};
  NONCLIENTMETRICSW at96{};
  at96.cbSize = sizeof at96;
  // The interface font at 96 DPI is the base; the default height expected at each DPI is that
  // height scaled the same way, so a height of -16 becomes -20 at 120 DPI.
  ASSERT_TRUE(SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof at96, &at96, 0, 96));
  for (const Case& c : cases) {
    EXPECT_EQ(FontDescription({.families = {"Arial"}, .pixelSize = 20}, c.dpi, OnlyTahomaAndArial).lfHeight,
              c.twentyPoints)
        << c.dpi;
    const LONG interfaceHeight = MulDiv(at96.lfMessageFont.lfHeight, static_cast<int>(c.dpi), 96);
    EXPECT_EQ(FontDescription({}, c.dpi, OnlyTahomaAndArial).lfHeight, interfaceHeight) << c.dpi;
  }
}

// The font mapper's choice for a fixed-pitch font the machine may lack
// still has letters of one width, at the em height asked for.
TEST(Fonts, AMonospaceRequestGivesFixedPitchLetters) {
  const auto font = CreateFontFor({.families = {"Consolas", "monospace"}, .pixelSize = 16}, 96);
  ASSERT_TRUE(font);
  HDC dc = CreateCompatibleDC(nullptr);
  // The previous object is put back before the DC is deleted, so the font is not left selected
  // into it.
  const HGDIOBJ previous = SelectObject(dc, font.get());
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SIZE narrow{}, wide{};
  GetTextExtentPoint32W(dc, L"iiii", 4, &narrow);
  GetTextExtentPoint32W(dc, L"WWWW", 4, &wide);
  SelectObject(dc, previous);
  DeleteDC(dc);
  // Four i's and four W's take the same width only in a fixed-pitch font.
  EXPECT_EQ(narrow.cx, wide.cx);
  // The cell height less the internal leading is the em height; the font mapper may round, so one
  // pixel either way passes.
  EXPECT_NEAR(static_cast<double>(metrics.tmHeight - metrics.tmInternalLeading), 16.0, 1.0);
}

}  // namespace
