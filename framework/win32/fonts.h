#pragma once

#include "framework/win32/win32_api.h"

#include <functional>
#include <memory>
#include <string>

#include "framework/font.h"

namespace framework::win32 {

struct FontDeleter {
  void operator()(HFONT font) const { DeleteObject(font); }
};
using UniqueFont = std::unique_ptr<std::remove_pointer_t<HFONT>, FontDeleter>;

// Whether a font family of that name is installed.
using FontCatalogue = std::function<bool(const std::wstring& family)>;
bool IsFontInstalled(const std::wstring& family);

// The logical font for the request: the first of its families the machine
// has; a generic family ("monospace", "sans-serif", "serif") asks the font
// mapper for a font of that kind; none at all is the user-interface font.
// The size is the em height in pixels; 0 keeps the user-interface font's.
LOGFONTW FontDescription(const FontRequest& request, const FontCatalogue& installed = IsFontInstalled);
UniqueFont CreateFontFor(const FontRequest& request);

}  // namespace framework::win32
