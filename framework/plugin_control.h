#pragma once

#include <cstdint>
#include <string>

#include "framework/desktop_ui_control.h"

namespace framework {

// Base of the controls that come from the plug-in library of appearance
// controls (bevel button, image viewer). Their layout records name the tab
// stop "AllowTabStop" and the panel page "PanelIndex", and end with four
// hidden stored properties of the control base, `_mIndex`, `_mInitialParent`,
// `_mName` and `_mPanelIndex`, which are kept as given and used for nothing.
class PluginControl : public DesktopUIControl {
 public:
  static const ClassTable& Lookup();

  bool AllowTabStop() const { return allowTabStop_; }
  void SetAllowTabStop(bool allow);

 protected:
  // Taking the focus by a click, and with it by the Tab key while the tab
  // stop is allowed; without it not at all.
  void SetAllowFocus(bool allow);

 private:
  bool allowTabStop_ = true;
  backend::FocusRule focus_;
};

}  // namespace framework
