#pragma once

#include <windows.h>

#include <memory>
#include <string>

namespace framework::win32 {

// What a control's font properties ask for.
struct FontRequest {
  std::string name = "System";  // "System" or "" is the user-interface font
  float size = 0;               // pixels; 0 or less is the default size
  bool bold = false;
  bool italic = false;
  bool underline = false;
};

struct FontDeleter {
  void operator()(HFONT font) const { DeleteObject(font); }
};
using UniqueFont = std::unique_ptr<std::remove_pointer_t<HFONT>, FontDeleter>;

// The logical font the request describes. A named font the machine lacks
// falls back to one of the same kind through the font mapper: the
// fixed-pitch names to a monospaced font, any other to the proportional
// default.
LOGFONTW FontDescription(const FontRequest& request);
UniqueFont CreateFontFor(const FontRequest& request);

}  // namespace framework::win32
