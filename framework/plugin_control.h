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
  void SetPanelIndex(std::int64_t index) { panelIndex_ = index; }

  struct HiddenState {
    std::int64_t index = 0;
    std::string initialParent;
    std::string name;
    std::int64_t panelIndex = 0;
  };
  const HiddenState& Hidden() const { return hidden_; }
  void SetHiddenIndex(std::int64_t index) { hidden_.index = index; }
  void SetHiddenInitialParent(const std::string& name) { hidden_.initialParent = name; }
  void SetHiddenName(const std::string& name) { hidden_.name = name; }
  void SetHiddenPanelIndex(std::int64_t index) { hidden_.panelIndex = index; }

 private:
  bool allowTabStop_ = true;
  std::int64_t panelIndex_ = 0;
  HiddenState hidden_;
};

}  // namespace framework
