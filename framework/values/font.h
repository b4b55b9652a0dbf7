#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace framework {

// The font settings a control that shows text holds, as its properties set
// them.
struct FontSettings {
  std::string name = "System";
  float size = 0;  // 0 or less: the platform's default size
  std::uint8_t unit = 0;
  bool bold = false, italic = false, underline = false;
};

// What a backend is asked to show: the families to try in order (none: the
// platform's user-interface font), a size in layout units (0: the platform's
// default size) and the styles.
struct FontRequest {
  std::vector<std::string> families;
  int pixelSize = 0;
  bool bold = false, italic = false, underline = false;
  bool operator==(const FontRequest&) const = default;
};

// "System" (or no name) is the platform's user-interface font; a font the
// machine may lack is followed by a family of the same kind. Sizes count in
// the units of positions and sizes, so text keeps fitting the controls laid
// out for it, and stop far beyond any readable text.
FontRequest ResolveFont(const FontSettings& settings);

}  // namespace framework
