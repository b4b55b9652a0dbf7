#pragma once

#include <cstdint>
#include <string>

#include "framework/controls/desktop_ui_control.h"

namespace framework {

// Base of the controls that come from the plug-in library of appearance
// controls (bevel button, image viewer). Their layout records name the tab
// stop "AllowTabStop" and the panel page "PanelIndex", and end with four
// hidden stored properties of the control base, `_mIndex`, `_mInitialParent`,
// `_mName` and `_mPanelIndex`, which are kept as given and used for nothing.
class PluginControl : public DesktopUIControl {
 public:
  static const ClassTable& Lookup();

  // The control's TabStop under the plug-in controls' own name.
  bool AllowTabStop() const { return TabStop(); }
  void SetAllowTabStop(bool allow) { SetTabStop(allow); }

 protected:
  // Taking the focus by a click, and with it by the Tab key while it is a
  // tab stop; without it not at all.
  void SetAllowFocus(bool allow);
  backend::FocusRule FocusRuleNow() const override { return {allowFocus_, allowFocus_ && TabStop()}; }

 private:
  bool allowFocus_ = false;
};

}  // namespace framework
