/*
 * Lets a plugin control be left out of the tab order, and lists the properties its class table
 * sets under the DesktopUIControl table.
 */
#include "framework/plugin_control.h"

#include "framework/qt/control_impl.h"

namespace framework {

void PluginControl::SetAllowTabStop(bool allow) {
  allowTabStop_ = allow;
  QWidget& w = *Internals().widget;
  const int policy = w.focusPolicy();
  // Only the TabFocus bit changes: clearing it from StrongFocus keeps click focus, and setting it
  // again gives StrongFocus back.
  w.setFocusPolicy(static_cast<Qt::FocusPolicy>(allow ? policy | Qt::TabFocus : policy & ~Qt::TabFocus));
}

namespace {
ClassTableSlot pluginControlClass([] {
  return ClassTableBuilder("PluginControl", &DesktopUIControl::Lookup())
      .Properties({
          BooleanProperty("AllowTabStop", &PluginControl::SetAllowTabStop),
          Int64Property("PanelIndex", &PluginControl::SetPanelIndex),
          Int64Property("_mIndex", &PluginControl::SetHiddenIndex),
          StringProperty("_mInitialParent", &PluginControl::SetHiddenInitialParent),
          StringProperty("_mName", &PluginControl::SetHiddenName),
          Int64Property("_mPanelIndex", &PluginControl::SetHiddenPanelIndex),
      })
      .Build();
});
}  // namespace

const ClassTable& PluginControl::Lookup() { return pluginControlClass.Get(); }

}  // namespace framework
