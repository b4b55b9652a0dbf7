/*
 * Implements a top-level window whose peer is made at construction. Constructor adds the window to
 * the runtime's open list, raises Layout, CreateControls, AddMenuHandlers and Opening in that
 * order, and only then shows it. Controls are kept in the order they were added, for name lookup
 * and tab order. Menu items are enabled and run through handlers registered by item name. Content
 * size, its limits and the frame buttons are sent to the peer again as the settings they depend on
 * change. Closing moves the window to a list that a task posted to the event loop releases later.
 */
#include "framework/controls/desktop_window.h"

#include <algorithm>

#include "framework/backend/menus.h"
#include "framework/backend/toolkit.h"
#include "framework/object/cast.h"
#include "framework/values/color.h"
#include "framework/controls/desktop_ui_control.h"
#include "framework/controls/menu_item.h"
#include "framework/runtime/runtime.h"
#include "framework/runtime/runtime_state.h"
#include "framework/object/weak_ref.h"
#include "framework/controls/window_extents.h"

namespace framework {

DesktopWindow::DesktopWindow()
    : peer_(backend::NewWindowPeer(*this)),
      maximumWidth_(backend::LargestExtent()),
      maximumHeight_(backend::LargestExtent()) {}

DesktopWindow::~DesktopWindow() = default;

void DesktopWindow::Constructor() {
  auto self = std::static_pointer_cast<DesktopWindow>(shared_from_this());
  Runtime().windows.push_back(self);
  try {
    RaiseEvent(*this, Events::Layout);
    RaiseEvent(*this, Events::CreateControls);
    RaiseEvent(*this, Events::AddMenuHandlers, {"", self});
    RaiseEvent(*this, Events::Opening);
  } catch (...) {
    // If any event handler throws, the window is marked closed and removed from the open list
    // before rethrowing, so ImplicitInstance and OpenWindows never return a half-built window.
    closed_ = true;
    std::erase(Runtime().windows, self);
    throw;
  }
  // From here on SetVisible shows or hides the window; before this point it only stores the flag.
  constructed_ = true;
  ShowIfVisible();
}

Ref<DesktopWindow> DesktopWindow::ImplicitInstance(std::string_view qualifiedClassName) {
  for (const auto& window : Runtime().windows)
    if (!window->closed_ && window->ClassInfo().name == qualifiedClassName) return window;
  return nullptr;
}

Ref<Object> DesktopWindow::New(const ClassTable& table) { return CreateObject(table); }

void DesktopWindow::AddControl(const std::string& name, const Ref<DesktopUIControl>& control) {
  NotNil(control, "control");
  control->SetName(name);
  controls_.push_back(control);
  control->AttachToWindow(*this);
  // Rebuilding calls each control's Peer(), so a control added before its Constructor ran makes
  // this throw.
  UpdateTabOrder();
}

void DesktopWindow::UpdateTabOrder() {
  std::vector<DesktopUIControl*> order;
  for (const auto& control : controls_) order.push_back(control.get());
  // stable_sort keeps add order among equal TabIndex values: controls added as A(1), B(0), C(1)
  // are ordered B, A, C.
  std::stable_sort(order.begin(), order.end(),
                   [](const DesktopUIControl* a, const DesktopUIControl* b) { return a->TabIndex() < b->TabIndex(); });
  std::vector<backend::ControlPeer*> peers;
  for (const DesktopUIControl* control : order) peers.push_back(&control->Peer());
  peer_->SetTabOrder(peers);
}

Ref<DesktopUIControl> DesktopWindow::ControlByName(std::string_view name) const {
  for (const auto& control : controls_)
    if (control->Name() == name) return control;
  return nullptr;
}

void DesktopWindow::AddMenuHandler(const std::string& itemName, std::function<bool()> handler) {
  menuHandlers_.emplace_back(itemName, std::move(handler));
  // The menu bar recomputes which items are enabled, since an auto-enabled item turns on once it
  // has a handler.
  peer_->MenuBar().RefreshEnabling();
}

bool DesktopWindow::HasMenuHandler(std::string_view itemName) const {
  return std::any_of(menuHandlers_.begin(), menuHandlers_.end(),
                     [&](const auto& entry) { return entry.first == itemName; });
}

bool DesktopWindow::RunMenuHandler(std::string_view itemName) {
  for (const auto& [name, handler] : menuHandlers_)
    if (name == itemName) return handler();
  return false;
}

bool DesktopWindow::IsMenuItemEnabled(const DesktopMenuItem& item) const {
  if (!item.AutoEnabled()) return item.Enabled();
  // An auto-enabled item is on when this window has a handler for it; the quit item is always on.
  return HasMenuHandler(item.Name()) || dynamic_cast<const DesktopQuitMenuItem*>(&item);
}

void DesktopWindow::RunMenuItem(const DesktopMenuItem& item) {
  if (HasMenuHandler(item.Name())) {
    Dispatch([&] { RunMenuHandler(item.Name()); });
    return;
  }
  if (dynamic_cast<const DesktopQuitMenuItem*>(&item)) {
    // Without a handler, the quit item closes every open window, each raising Closing, and then
    // quits with status 0; other items do nothing.
    for (const auto& window : OpenWindows()) window->Close();
    Quit(0);
  }
}

std::string DesktopWindow::Title() const { return title_; }

void DesktopWindow::SetTitle(const std::string& title) {
  title_ = title;
  peer_->SetTitle(title);
}

bool DesktopWindow::Visible() const { return visible_; }

void DesktopWindow::SetVisible(bool visible) {
  visible_ = visible;
  if (constructed_ && !closed_) ShowIfVisible();
}

void DesktopWindow::ShowIfVisible() {
  if (!visible_) {
    peer_->Hide();
    return;
  }
  // The first show applies the stored content size and, for DefaultLocation 2, centres the window;
  // later shows only show it.
  if (!everShown_) {
    everShown_ = true;
    ResizeContent(contentWidth_, contentHeight_);
    if (defaultLocation_ == 2) peer_->CentreOnScreen();
  }
  peer_->Show();
}

void DesktopWindow::Show(DesktopWindow*) { SetVisible(true); }

void DesktopWindow::Close() {
  // A second Close does nothing.
  if (closed_) return;
  RaiseClosing();
  peer_->Hide();
}

void DesktopWindow::RaiseClosing() {
  if (closed_) return;
  closed_ = true;
  // The shared pointer moves to closedWindows, so the object survives until the posted
  // ReleaseClosedWindows runs.
  auto self = std::static_pointer_cast<DesktopWindow>(shared_from_this());
  std::erase(Runtime().windows, self);
  // The window outlives the toolkit event that closed it; the framework lets
  // go of it once control is back in the event loop.
  Runtime().closedWindows.push_back(self);
  backend::Loop().Post([] { ReleaseClosedWindows(); });
  // Closing is raised after the window has left the open list, so its handlers already see it as
  // closed.
  Dispatch([&] { RaiseEvent(*this, Events::Closing); });
}

bool DesktopWindow::RaiseKeyDown(const std::string& key) {
  return DispatchReturning([&] { return RaiseEvent(*this, Events::KeyDown, {key, nullptr}); });
}

void DesktopWindow::ContentResized(std::int64_t width, std::int64_t height) {
  const std::int64_t dw = width - contentWidth_;
  const std::int64_t dh = height - contentHeight_;
  // Resizes reported before the first show, or with no change, are ignored; the first show sets
  // the size itself through ResizeContent.
  if (!everShown_ || (dw == 0 && dh == 0)) return;
  contentWidth_ = width;
  contentHeight_ = height;
  Dispatch([&] {
    // Each control adjusts by the difference: content going from 400x300 to 450x300 passes dw 50
    // and dh 0.
    for (const auto& control : controls_) control->FollowContentResize(dw, dh);
    if (constructed_ && !closed_) RaiseEvent(*this, Events::Resized);
  });
}

void DesktopWindow::ResizeContent(std::int64_t width, std::int64_t height) {
  contentWidth_ = ClampWindowExtent(width);
  contentHeight_ = ClampWindowExtent(height);
  // A window of fixed size takes the program's new size as its limits first.
  if (!resizeable_) ApplyContentLimits();
  peer_->SetContentSize(contentWidth_, contentHeight_);
}

std::int64_t DesktopWindow::Width() const { return contentWidth_; }
std::int64_t DesktopWindow::Height() const { return contentHeight_; }
void DesktopWindow::SetWidth(std::int64_t width) { ResizeContent(width, contentHeight_); }
void DesktopWindow::SetHeight(std::int64_t height) { ResizeContent(contentWidth_, height); }

std::int64_t DesktopWindow::MinimumWidth() const { return minimumWidth_; }
std::int64_t DesktopWindow::MinimumHeight() const { return minimumHeight_; }
std::int64_t DesktopWindow::MaximumWidth() const { return maximumWidth_; }
std::int64_t DesktopWindow::MaximumHeight() const { return maximumHeight_; }

// A window the user may not resize has its present size as both limits,
// whatever its minimum and maximum say. A maximum below the minimum gives
// way to it: the peer always gets each minimum at or below its maximum.
void DesktopWindow::ApplyContentLimits() {
  if (resizeable_)
    peer_->SetContentLimits(minimumWidth_, minimumHeight_, std::max(maximumWidth_, minimumWidth_),
                            std::max(maximumHeight_, minimumHeight_));
  else
    peer_->SetContentLimits(contentWidth_, contentHeight_, contentWidth_, contentHeight_);
}

void DesktopWindow::SetMinimumWidth(std::int64_t w) {
  minimumWidth_ = ClampWindowExtent(w);
  ApplyContentLimits();
}
void DesktopWindow::SetMinimumHeight(std::int64_t h) {
  minimumHeight_ = ClampWindowExtent(h);
  ApplyContentLimits();
}
void DesktopWindow::SetMaximumWidth(std::int64_t w) {
  maximumWidth_ = ClampWindowExtent(w);
  ApplyContentLimits();
}
void DesktopWindow::SetMaximumHeight(std::int64_t h) {
  maximumHeight_ = ClampWindowExtent(h);
  ApplyContentLimits();
}

void DesktopWindow::SetFrame(bool backend::WindowFrame::*part, bool has) {
  frame_.*part = has;
  ApplyFrame();
}

// Maximising would resize a window that the user may not resize.
void DesktopWindow::ApplyFrame() {
  backend::WindowFrame shown = frame_;
  // frame_ keeps the program's maximise choice, so making the window resizeable again brings the
  // button back.
  shown.maximizeButton = frame_.maximizeButton && resizeable_;
  peer_->SetFrame(shown);
}

void DesktopWindow::SetHasCloseButton(bool has) { SetFrame(&backend::WindowFrame::closeButton, has); }
void DesktopWindow::SetHasMaximizeButton(bool has) { SetFrame(&backend::WindowFrame::maximizeButton, has); }
void DesktopWindow::SetHasMinimizeButton(bool has) { SetFrame(&backend::WindowFrame::minimizeButton, has); }
void DesktopWindow::SetHasTitleBar(bool has) { SetFrame(&backend::WindowFrame::titleBar, has); }

void DesktopWindow::SetResizeable(bool resizeable) {
  resizeable_ = resizeable;
  // The limits, the frame and the peer's resize flag all depend on resizeable_, so each one is
  // sent again.
  ApplyContentLimits();
  ApplyFrame();
  peer_->SetResizeable(resizeable);
}

void DesktopWindow::SetFullScreen(bool fullScreen) { peer_->SetFullScreen(fullScreen); }

void DesktopWindow::SetHasBackgroundColor(bool has) {
  hasBackgroundColor_ = has;
  // A colour is sent only when the flag is on and a colour group is set; otherwise the peer
  // receives nullopt.
  peer_->SetBackground(has && backgroundColor_ ? std::optional(backgroundColor_->ToColor()) : std::nullopt);
}

void DesktopWindow::SetBackgroundColor(const Ref<ColorGroup>& color) {
  backgroundColor_ = color;
  // Goes through the flag setter, so a colour set while the flag is off stays hidden until the
  // flag turns on.
  SetHasBackgroundColor(hasBackgroundColor_);
}

void DesktopWindow::SetMenuBar(const Ref<DesktopMenuBar>& menuBar) {
  menuBar_ = menuBar;
  peer_->MenuBar().Install(menuBar);
  // The content size is sent again after the bar is installed, so the peer applies it with the bar
  // in place.
  peer_->SetContentSize(contentWidth_, contentHeight_);
}

// Returns a copy of the runtime list, so callers may close windows while looping over the result.
std::vector<Ref<DesktopWindow>> OpenWindows() { return Runtime().windows; }

namespace {
ClassTableSlot windowClass([] {
  return ClassTableBuilder("DesktopWindow", nullptr)
      .Members({{"Constructor", "()"}, {"Show", "(DesktopWindow)"}, {"Close", "()"}, {"Hide", "()"}})
      .Properties({
          Int64Property("Width", &DesktopWindow::SetWidth),
          Int64Property("Height", &DesktopWindow::SetHeight),
          Int64Property("MinimumWidth", &DesktopWindow::SetMinimumWidth),
          Int64Property("MinimumHeight", &DesktopWindow::SetMinimumHeight),
          Int64Property("MaximumWidth", &DesktopWindow::SetMaximumWidth),
          Int64Property("MaximumHeight", &DesktopWindow::SetMaximumHeight),
          Int64Property("Type", &DesktopWindow::SetType),
          StringProperty("Title", &DesktopWindow::SetTitle),
          BooleanProperty("HasCloseButton", &DesktopWindow::SetHasCloseButton),
          BooleanProperty("HasMaximizeButton", &DesktopWindow::SetHasMaximizeButton),
          BooleanProperty("HasMinimizeButton", &DesktopWindow::SetHasMinimizeButton),
          BooleanProperty("HasFullScreenButton", &DesktopWindow::SetHasFullScreenButton),
          BooleanProperty("HasTitleBar", &DesktopWindow::SetHasTitleBar),
          BooleanProperty("Resizeable", &DesktopWindow::SetResizeable),
          BooleanProperty("FullScreen", &DesktopWindow::SetFullScreen),
          Int64Property("DefaultLocation", &DesktopWindow::SetDefaultLocation),
          BooleanProperty("Visible", &DesktopWindow::SetVisible),
          BooleanProperty("HasBackgroundColor", &DesktopWindow::SetHasBackgroundColor),
      })
      .Build();
});
}  // namespace

const ClassTable& DesktopWindow::Lookup() { return windowClass.Get(); }

}  // namespace framework
