#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/backend/window.h"
#include "framework/object/class_table.h"
#include "framework/values/geometry.h"

namespace framework {

class ColorGroup;
class DesktopMenuBar;
class DesktopMenuItem;
class DesktopUIControl;
class WeakRef;

// A top-level window. Its class's event hooks receive Layout,
// CreateControls, AddMenuHandlers, Opening, Resized, KeyDown and Closing.
class DesktopWindow : public Object {
 public:
  DesktopWindow();
  ~DesktopWindow() override;
  static const ClassTable& Lookup();

  // Sets the window up: raises Layout, CreateControls, AddMenuHandlers and
  // Opening in this order, then shows the window if it is visible.
  virtual void Constructor();

  // The implicit instance lookup: the open window made from the class of
  // that qualified name, or nil. A closed window is never returned.
  static Ref<DesktopWindow> ImplicitInstance(std::string_view qualifiedClassName);
  // Makes a new object of a class: controls and colour groups.
  static Ref<Object> New(const ClassTable& table);

  void AddControl(const std::string& name, const Ref<DesktopUIControl>& control);
  // Hands the backend the order in which Tab visits the controls; called
  // whenever a control comes or its TabIndex changes.
  void UpdateTabOrder();
  Ref<DesktopUIControl> ControlByName(std::string_view name) const;
  const std::vector<Ref<DesktopUIControl>>& Controls() const { return controls_; }

  // Registers the handler of the menu item of that name for this window.
  void AddMenuHandler(const std::string& itemName, std::function<bool()> handler);
  // Whether a handler is registered for the item of that name.
  bool HasMenuHandler(std::string_view itemName) const;
  // Runs the handler registered for the item; false when there is none.
  bool RunMenuHandler(std::string_view itemName);

  std::string Title() const;
  void SetTitle(const std::string& title);
  bool Visible() const;
  void SetVisible(bool visible);
  // Shows the window without blocking; parent may be nil.
  void Show(DesktopWindow* parent = nullptr);
  void Hide() { SetVisible(false); }
  void Close();
  bool IsClosed() const { return closed_; }

  // The content area, menu bar and title bar excluded.
  std::int64_t Width() const;
  std::int64_t Height() const;
  void SetWidth(std::int64_t width);
  void SetHeight(std::int64_t height);
  std::int64_t MinimumWidth() const;
  std::int64_t MinimumHeight() const;
  std::int64_t MaximumWidth() const;
  std::int64_t MaximumHeight() const;
  void SetMinimumWidth(std::int64_t width);
  void SetMinimumHeight(std::int64_t height);
  void SetMaximumWidth(std::int64_t width);
  void SetMaximumHeight(std::int64_t height);

  void SetType(std::int64_t type) { type_ = type; }
  void SetHasCloseButton(bool has);
  void SetHasMaximizeButton(bool has);
  void SetHasMinimizeButton(bool has);
  void SetHasFullScreenButton(bool has) { hasFullScreenButton_ = has; }
  void SetHasTitleBar(bool has);
  bool Resizeable() const { return resizeable_; }
  void SetResizeable(bool resizeable);
  void SetFullScreen(bool fullScreen);
  void SetDefaultLocation(std::int64_t location) { defaultLocation_ = location; }
  bool HasBackgroundColor() const { return hasBackgroundColor_; }
  void SetHasBackgroundColor(bool has);
  Ref<ColorGroup> BackgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(const Ref<ColorGroup>& color);

  Ref<DesktopMenuBar> MenuBar() const { return menuBar_; }
  void SetMenuBar(const Ref<DesktopMenuBar>& menuBar);

  Ref<WeakRef> ImplicitReference() const { return implicitReference_; }
  void SetImplicitReference(Ref<WeakRef> reference) { implicitReference_ = std::move(reference); }

  // Called by the backend.
  // The content area has this size now; controls follow and Resized is
  // raised once the window was shown.
  void ContentResized(std::int64_t width, std::int64_t height);
  bool RaiseKeyDown(const std::string& key);
  void RaiseClosing();
  void RunMenuItem(const DesktopMenuItem& item);
  // An automatically enabled item is usable when something answers it: a
  // handler of this window, or the framework's quit.
  bool IsMenuItemEnabled(const DesktopMenuItem& item) const;

  backend::WindowPeer& Peer() const { return *peer_; }

 private:
  void ShowIfVisible();
  void ResizeContent(std::int64_t width, std::int64_t height);
  void ApplyContentLimits();
  void SetFrame(bool backend::WindowFrame::*part, bool has);
  void ApplyFrame();

  // Declared first, so that the controls go before the native window.
  std::unique_ptr<backend::WindowPeer> peer_;
  std::vector<Ref<DesktopUIControl>> controls_;
  std::vector<std::pair<std::string, std::function<bool()>>> menuHandlers_;
  Ref<DesktopMenuBar> menuBar_;
  Ref<ColorGroup> backgroundColor_;
  Ref<WeakRef> implicitReference_;
  std::int64_t type_ = 0, defaultLocation_ = 0;
  bool hasFullScreenButton_ = false, hasBackgroundColor_ = false, resizeable_ = true;
  bool visible_ = false, constructed_ = false, closed_ = false, everShown_ = false;
  std::string title_;
  backend::WindowFrame frame_;
  // The content size the controls are placed against; the backend's size
  // catches up with it once the window is shown.
  std::int64_t contentWidth_ = 100, contentHeight_ = 100;
  std::int64_t minimumWidth_ = 0, minimumHeight_ = 0;
  std::int64_t maximumWidth_, maximumHeight_;  // the backend's largest extent at first
};

// The open windows, in the order they were made.
std::vector<Ref<DesktopWindow>> OpenWindows();

}  // namespace framework
