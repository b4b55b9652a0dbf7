#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/object/class_table.h"

namespace framework {

// An item of a menu tree: the bar is the root, its children the top menus.
// Text "-" shows as a separator; "&" marks the access key.
class DesktopMenuItem : public Object {
 public:
  static const ClassTable& Lookup();
  const ClassTable& ClassInfo() const override { return Lookup(); }

  virtual void Constructor() {}

  const std::string& Name() const { return name_; }
  void SetName(const std::string& name) { name_ = name; }
  const std::string& Text() const { return text_; }
  void SetText(const std::string& text) { text_ = text; }
  bool AutoEnabled() const { return autoEnabled_; }
  void SetAutoEnabled(bool autoEnabled) { autoEnabled_ = autoEnabled; }
  bool Visible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  // A key combination in its text form, such as "Ctrl+Z"; "" for none.
  const std::string& Shortcut() const { return shortcut_; }
  void SetShortcut(const std::string& shortcut) { shortcut_ = shortcut; }
  bool IsSeparator() const { return text_ == "-"; }

  // Appends the item as the last child.
  void AddMenu(const Ref<DesktopMenuItem>& item);
  std::size_t Count() const { return children_.size(); }
  Ref<DesktopMenuItem> MenuAt(std::size_t index) const { return children_.at(index); }
  // The direct child of that name, or nil.
  Ref<DesktopMenuItem> Child(std::string_view name) const;
  // The item of that name anywhere below this one, or nil.
  Ref<DesktopMenuItem> Lookup(std::string_view name) const;

 private:
  std::string name_, text_, shortcut_;
  bool autoEnabled_ = true, visible_ = true, enabled_ = true;
  std::vector<Ref<DesktopMenuItem>> children_;
};

// Quits the application when chosen, unless a window handles it.
class DesktopQuitMenuItem : public DesktopMenuItem {
 public:
  static const ClassTable& Lookup();
  const ClassTable& ClassInfo() const override { return Lookup(); }
  using DesktopMenuItem::Lookup;
};

class DesktopMenuBar : public DesktopMenuItem {
 public:
  static const ClassTable& Lookup();
  const ClassTable& ClassInfo() const override { return Lookup(); }
  using DesktopMenuItem::Lookup;
};

}  // namespace framework
