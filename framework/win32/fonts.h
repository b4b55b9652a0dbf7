#pragma once

#include "framework/win32/win32_api.h"

#include <functional>
#include <memory>
#include <string>

#include "framework/values/font.h"

namespace framework::win32 {

struct FontDeleter {
  void operator()(HFONT font) const { DeleteObject(font); }
};
using UniqueFont = std::unique_ptr<std::remove_pointer_t<HFONT>, FontDeleter>;

// Whether a font family of that name is installed.
using FontCatalogue = std::function<bool(const std::wstring& family)>;
bool IsFontInstalled(const std::wstring& family);

// The logical font for the request at the DPI given: the first of its
// families the machine has; a generic family ("monospace", "sans-serif",
// "serif") asks the font mapper for a font of that kind; none at all is the
// user-interface font. The size is the em height in points, scaled to
// pixels at the DPI; 0 keeps the user-interface font's size at that DPI.
LOGFONTW FontDescription(const FontRequest& request, UINT dpi, const FontCatalogue& installed = IsFontInstalled);
UniqueFont CreateFontFor(const FontRequest& request, UINT dpi);

// A control's font: what the program asked for, made at the control's DPI.
class ControlFont {
 public:
  explicit ControlFont(UINT dpi) : dpi_(dpi), font_(CreateFontFor(request_, dpi)) {}
  void Request(const FontRequest& request, UINT dpi);
  // False when the font was made at that DPI already.
  bool Rescale(UINT dpi);
  HFONT get() const { return font_.get(); }
  // Hands the font to a control that draws its own text (WM_SETFONT).
  void GiveTo(HWND control, bool redraw) const {
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), redraw);
  }

 private:
  FontRequest request_;
  UINT dpi_;
  UniqueFont font_;
};

}  // namespace framework::win32
