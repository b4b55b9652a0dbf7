/*
 * Keeps a plug-in control's tab-stop flag and its focus rule in step, handing the rule to the peer
 * after each change, and registers the class table that puts this class's layout properties on top
 * of DesktopUIControl's.
 */
#include "framework/plugin_control.h"

namespace framework {

void PluginControl::SetAllowTabStop(bool allow) {
  allowTabStop_ = allow;
  focus_.byTab = allow;
  Peer().SetFocusRule(focus_);
}

void PluginControl::SetAllowFocus(bool allow) {
  // Focus by Tab needs both focus and the tab stop; e.g. allow true with the tab stop off gives a
  // control focused by a click only.
  focus_ = {allow, allow && allowTabStop_};
  Peer().SetFocusRule(focus_);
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
