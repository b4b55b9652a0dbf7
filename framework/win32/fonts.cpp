#include "framework/win32/fonts.h"

#include <algorithm>
#include <cmath>
#include <cwchar>

#include "framework/win32/text_encoding.h"

namespace framework::win32 {
namespace {

constexpr float kLargestSize = 2000.0f;  // far beyond any readable text

// The font that message boxes and dialogs use.
LOGFONTW UserInterfaceFont() {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) return metrics.lfMessageFont;
  LOGFONTW font{};
  GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font);
  return font;
}

bool IsFixedPitchName(const std::string& name) { return name == "Consolas" || name == "Courier New"; }

}  // namespace

LOGFONTW FontDescription(const FontRequest& request) {
  LOGFONTW font = UserInterfaceFont();
  if (request.name != "System" && !request.name.empty()) {
    const std::wstring face = Widen(request.name);
    std::wmemset(font.lfFaceName, L'\0', LF_FACESIZE);
    std::wmemcpy(font.lfFaceName, face.c_str(), std::min<std::size_t>(face.size(), LF_FACESIZE - 1));
    font.lfPitchAndFamily = IsFixedPitchName(request.name) ? (FIXED_PITCH | FF_MODERN) : (DEFAULT_PITCH | FF_DONTCARE);
    font.lfCharSet = DEFAULT_CHARSET;
  }
  if (request.size > 0)  // also false for NaN
    font.lfHeight = -static_cast<LONG>(std::lround(std::min(request.size, kLargestSize)));
  font.lfWeight = request.bold ? FW_BOLD : FW_NORMAL;
  font.lfItalic = request.italic ? TRUE : FALSE;
  font.lfUnderline = request.underline ? TRUE : FALSE;
  return font;
}

UniqueFont CreateFontFor(const FontRequest& request) {
  const LOGFONTW font = FontDescription(request);
  return UniqueFont(CreateFontW(font.lfHeight, font.lfWidth, font.lfEscapement, font.lfOrientation, font.lfWeight,
                                font.lfItalic, font.lfUnderline, font.lfStrikeOut, font.lfCharSet,
                                font.lfOutPrecision, font.lfClipPrecision, font.lfQuality, font.lfPitchAndFamily,
                                font.lfFaceName));
}

}  // namespace framework::win32
