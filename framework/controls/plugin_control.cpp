/*
 * Stores the plug-in focus flag and registers the plug-in control table, where AllowTabStop sets
 * the tab stop and the other five rows are only stored.
 */
#include "framework/controls/plugin_control.h"

namespace framework {

// The flag is stored first; FocusRuleNow builds both parts from it, e.g. false gives {false,
// false} whatever TabStop is.
void PluginControl::SetAllowFocus(bool allow) {
  allowFocus_ = allow;
  ApplyFocusRule();
}

namespace {
ClassTableSlot pluginControlClass([] {
  return ClassTableBuilder("PluginControl", &DesktopUIControl::Lookup())
      .Properties({
          BooleanProperty("AllowTabStop", &PluginControl::SetAllowTabStop),
          StoredProperty("PanelIndex", PropertyType::Int64),
          StoredProperty("_mIndex", PropertyType::Int64),
          StoredProperty("_mInitialParent", PropertyType::String),
          StoredProperty("_mName", PropertyType::String),
          StoredProperty("_mPanelIndex", PropertyType::Int64),
      })
      .Build();
});
}  // namespace

const ClassTable& PluginControl::Lookup() { return pluginControlClass.Get(); }

}  // namespace framework
