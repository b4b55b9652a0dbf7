#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/property_table.h"

namespace framework {

class DesktopUIControl;

// The font settings every control that shows text shares; they apply to the
// control's own widget.
class FontStyle {
 public:
  explicit FontStyle(DesktopUIControl& control) : control_(control) {}

  void SetBold(bool bold);
  void SetItalic(bool italic);
  void SetUnderline(bool underline);
  // "System" is the platform's user-interface font.
  void SetFontName(const std::string& name);
  // 0 is the platform's default size.
  void SetFontSize(float size);
  void SetFontUnit(std::uint8_t unit) { fontUnit_ = unit; }

 private:
  DesktopUIControl& control_;
  std::uint8_t fontUnit_ = 0;
};

// The font settings' rows for the property table of the control class C.
template <class C>
std::vector<PropertyRow> FontPropertyRows() {
  return {
      BooleanProperty<C>("Bold", &C::SetBold),
      BooleanProperty<C>("Italic", &C::SetItalic),
      BooleanProperty<C>("Underline", &C::SetUnderline),
      StringProperty<C>("FontName", &C::SetFontName),
      SingleProperty<C>("FontSize", &C::SetFontSize),
      FontUnitProperty<C>("FontUnit", &C::SetFontUnit),
  };
}

}  // namespace framework
