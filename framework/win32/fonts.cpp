/*
 * Turns a FontRequest into a GDI logical font. It starts from the system message font at the DPI,
 * lets ChooseFace pick a face against a catalogue of installed families, then sets size, weight,
 * italic and underline. CreateFontFor makes the HFONT, owned by UniqueFont. ControlFont keeps the
 * request and DPI so Rescale can remake the font for another DPI. IsFontInstalled keeps its
 * answers in a map shared by the whole process.
 */
#include "framework/win32/fonts.h"

#include <algorithm>
#include <array>
#include <cwchar>
#include <map>

#include "framework/win32/dpi.h"
#include "framework/win32/text_encoding.h"

namespace framework::win32 {
namespace {

struct GenericFamily {
  const char* name;
  BYTE pitchAndFamily;
};

// Family names are matched exactly and case-sensitively.
constexpr std::array<GenericFamily, 3> kGenericFamilies{{
    {"monospace", FIXED_PITCH | FF_MODERN},
    {"sans-serif", VARIABLE_PITCH | FF_SWISS},
    {"serif", VARIABLE_PITCH | FF_ROMAN},
}};

// The font that message boxes and dialogs use, at the DPI given.
LOGFONTW UserInterfaceFont(UINT dpi) {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  // If the metrics cannot be read, the stock DEFAULT_GUI_FONT is used instead.
  if (SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi))
    return metrics.lfMessageFont;
  LOGFONTW font{};
  GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font);
  return font;
}

const GenericFamily* FindGeneric(const std::string& family) {
  for (const GenericFamily& generic : kGenericFamilies)
    if (family == generic.name) return &generic;
  return nullptr;
}

void SetFace(LOGFONTW& font, const std::wstring& face, BYTE pitchAndFamily) {
  // The array is cleared and at most LF_FACESIZE - 1 units are copied, so the name always ends in
  // a null and a longer one is cut short.
  std::wmemset(font.lfFaceName, L'\0', LF_FACESIZE);
  std::wmemcpy(font.lfFaceName, face.c_str(), std::min<std::size_t>(face.size(), LF_FACESIZE - 1));
  font.lfPitchAndFamily = pitchAndFamily;
  font.lfCharSet = DEFAULT_CHARSET;
}

void ChooseFace(LOGFONTW& font, const std::vector<std::string>& families, const FontCatalogue& installed) {
  // An empty list keeps the user-interface font's face.
  if (families.empty()) return;
  for (const std::string& family : families) {
    if (const GenericFamily* generic = FindGeneric(family)) {
      // An empty face with a pitch and family asks the mapper for any font of that kind.
      SetFace(font, L"", generic->pitchAndFamily);
      return;
    }
    if (installed(Widen(family))) {
      SetFace(font, Widen(family), DEFAULT_PITCH | FF_DONTCARE);
      return;
    }
  }
  // When nothing matched, the first name is kept; for {"Foo", "Bar"} with neither installed, the
  // face is "Foo".
  SetFace(font, Widen(families.front()), DEFAULT_PITCH | FF_DONTCARE);  // left to the font mapper
}

int CALLBACK NoteFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}

}  // namespace

// The answer is kept: asking the system walks its whole font list.
bool IsFontInstalled(const std::wstring& family) {
  // A name of LF_FACESIZE units or more cannot fit a face name, so it counts as not installed and
  // is neither asked for nor cached.
  if (family.empty() || family.size() >= LF_FACESIZE) return false;
  static std::map<std::wstring, bool> known;
  if (const auto found = known.find(family); found != known.end()) return found->second;
  LOGFONTW wanted{};
  wanted.lfCharSet = DEFAULT_CHARSET;
  // `wanted` is zero-filled and the name is shorter than LF_FACESIZE, so a terminating null
  // follows it.
  std::wmemcpy(wanted.lfFaceName, family.c_str(), family.size());
  bool found = false;
  HDC dc = GetDC(nullptr);
  EnumFontFamiliesExW(dc, &wanted, NoteFound, reinterpret_cast<LPARAM>(&found), 0);
  ReleaseDC(nullptr, dc);
  known.emplace(family, found);
  return found;
}

LOGFONTW FontDescription(const FontRequest& request, UINT dpi, const FontCatalogue& installed) {
  LOGFONTW font = UserInterfaceFont(dpi);
  ChooseFace(font, request.families, installed);
  // A negative height asks the mapper to match the em height rather than the cell height.
  if (request.pixelSize > 0) font.lfHeight = -ToPixels(request.pixelSize, dpi);
  font.lfWeight = request.bold ? FW_BOLD : FW_NORMAL;
  font.lfItalic = request.italic ? TRUE : FALSE;
  font.lfUnderline = request.underline ? TRUE : FALSE;
  return font;
}

UniqueFont CreateFontFor(const FontRequest& request, UINT dpi) {
  const LOGFONTW font = FontDescription(request, dpi);
  return UniqueFont(CreateFontW(font.lfHeight, font.lfWidth, font.lfEscapement, font.lfOrientation, font.lfWeight,
                                font.lfItalic, font.lfUnderline, font.lfStrikeOut, font.lfCharSet,
                                font.lfOutPrecision, font.lfClipPrecision, font.lfQuality, font.lfPitchAndFamily,
                                font.lfFaceName));
}

void ControlFont::Request(const FontRequest& request, UINT dpi) {
  request_ = request;
  dpi_ = dpi;
  // The new font replaces the old one, which is deleted, so a control given the old HFONT must be
  // given this one.
  font_ = CreateFontFor(request_, dpi_);
}

bool ControlFont::Rescale(UINT dpi) {
  // At the same DPI nothing is remade, and false lets the caller skip a repaint.
  if (dpi == dpi_) return false;
  Request(request_, dpi);
  return true;
}

}  // namespace framework::win32
