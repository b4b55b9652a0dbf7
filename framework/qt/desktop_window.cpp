/*
 * Runs a desktop window on the toolkit. The Impl owns the WindowWidget and keeps the content
 * area's size apart from the frame, which also holds any menu bar. Constructor puts the window on
 * the runtime list, raises Layout, CreateControls, AddMenuHandlers and Opening in that order, and
 * then shows it if Visible is set. Controls are kept in the order they were added and are moved by
 * their locks when RaiseResizedIfChanged finds the content size changed. Closing takes the window
 * off the list at once but keeps it alive until the event loop runs again.
 */
#include "framework/desktop_window.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "framework/cast.h"
#include "framework/color.h"
#include "framework/desktop_ui_control.h"
#include "framework/menu_item.h"
#include "framework/qt/extents.h"
#include "framework/qt/graphics_impl.h"
#include "framework/qt/runtime_state.h"
#include "framework/qt/window_impl.h"
#include "framework/weak_ref.h"

namespace framework {

DesktopWindow::Impl::Impl(DesktopWindow* owner) : widget(new WindowWidget(owner)) {}

// deleteLater leaves the deletion to the event loop, so a widget whose event is still being
// handled is not destroyed under it.
DesktopWindow::Impl::~Impl() {
  if (!widget) return;
  widget->Detach();
  widget->hide();
  widget->deleteLater();
}

int DesktopWindow::Impl::MenuBarHeight() const {
  QWidget* bar = widget->menuWidget();
  return bar && !bar->isHidden() ? bar->sizeHint().height() : 0;
}

void DesktopWindow::Impl::ResizeContent(std::int64_t width, std::int64_t height) {
  contentWidth = qt::ToExtent(width);
  contentHeight = qt::ToExtent(height);
  // The stored sizes belong to the content area, and the frame is made taller by the menu bar:
  // content of 300x200 with a 24-high bar gives a 300x224 widget.
  widget->resize(static_cast<int>(contentWidth), qt::ToExtent(contentHeight + MenuBarHeight()));
}

void DesktopWindow::Impl::ApplyWindowFlags(bool close, bool maximize, bool minimize, bool titleBar) {
  // CustomizeWindowHint turns off the default decorations, so each button appears only when its
  // flag is set.
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
  if (titleBar) flags |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
  if (close) flags |= Qt::WindowCloseButtonHint;
  if (maximize) flags |= Qt::WindowMaximizeButtonHint;
  if (minimize) flags |= Qt::WindowMinimizeButtonHint;
  if (!titleBar) flags |= Qt::FramelessWindowHint;
  widget->setWindowFlags(flags);
}

void DesktopWindow::Impl::PlaceOnFirstShow(std::int64_t defaultLocation) {
  if (everShown) return;
  everShown = true;
  // The stored content size is reapplied so the frame matches it plus the menu bar's current
  // height before the frame is measured for centring.
  ResizeContent(contentWidth, contentHeight);
  QScreen* screen = QGuiApplication::primaryScreen();
  // Only DefaultLocation 2 moves the window, centring its frame on the primary screen's available
  // area; any other value leaves placement to the toolkit.
  if (defaultLocation == 2 && screen) {
    QRect frame = widget->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    widget->move(frame.topLeft());
  }
}

DesktopWindow::DesktopWindow() : impl_(std::make_unique<Impl>(this)) {}

// The controls go before the window's toolkit widget (member order).
DesktopWindow::~DesktopWindow() = default;

void DesktopWindow::Constructor() {
  // The window joins the runtime list before any event runs, so the handlers of these events can
  // find it through OpenWindows or ImplicitInstance.
  auto self = std::static_pointer_cast<DesktopWindow>(shared_from_this());
  Runtime().windows.push_back(self);
  try {
    RaiseEvent(*this, "Layout");
    RaiseEvent(*this, "CreateControls");
    RaiseEvent(*this, "AddMenuHandlers", {"", self});
    RaiseEvent(*this, "Opening");
  } catch (...) {
    closed_ = true;
    std::erase(Runtime().windows, self);
    throw;
  }
  constructed_ = true;
  // SetVisible calls made during the events only stored the flag; this is the first point where
  // the widget is shown.
  ShowIfVisible();
}

Ref<DesktopWindow> DesktopWindow::ImplicitInstance(std::string_view qualifiedClassName) {
  // Returns the first open window of exactly that class, in opening order; closed windows are
  // skipped, and null comes back when none match.
  for (const auto& window : Runtime().windows)
    if (!window->closed_ && window->ClassInfo().name == qualifiedClassName) return window;
  return nullptr;
}

Ref<Object> DesktopWindow::New(const ClassTable& table) { return CreateObject(table); }

void DesktopWindow::AddControl(const std::string& name, const Ref<DesktopUIControl>& control) {
  // The name is set before the control joins the list so ControlByName can find it. Attaching
  // comes last, so the widget lands on the content area with its stored visibility.
  NotNil(control, "control");
  control->SetName(name);
  controls_.push_back(control);
  control->AttachToWindow(*this);
}

Ref<DesktopUIControl> DesktopWindow::ControlByName(std::string_view name) const {
  for (const auto& control : controls_)
    if (control->Name() == name) return control;
  return nullptr;
}

void DesktopWindow::AddMenuHandler(const std::string& itemName, std::function<bool()> handler) {
  menuHandlers_.emplace_back(itemName, std::move(handler));
  // The menu's enabled states are worked out again as soon as the handler list changes.
  RefreshMenuEnabling(*this);
}

bool DesktopWindow::HasMenuHandler(std::string_view itemName) const {
  return std::any_of(menuHandlers_.begin(), menuHandlers_.end(),
                     [&](const auto& entry) { return entry.first == itemName; });
}

bool DesktopWindow::RunMenuHandler(std::string_view itemName) {
  // When several handlers share one name, only the first one added runs; an unknown name returns
  // false.
  for (const auto& [name, handler] : menuHandlers_)
    if (name == itemName) return handler();
  return false;
}

void DesktopWindow::RunMenuItem(const DesktopMenuItem& item) {
  if (HasMenuHandler(item.Name())) {
    Dispatch([&] { RunMenuHandler(item.Name()); });
    return;
  }
  if (dynamic_cast<const DesktopQuitMenuItem*>(&item)) {
    // OpenWindows returns a copy of the list, so Close removing each window from the runtime list
    // does not disturb this loop. Quit comes after every window has been closed.
    for (const auto& window : OpenWindows()) window->Close();
    Quit(0);
  }
}

std::string DesktopWindow::Title() const { return impl_->widget->windowTitle().toStdString(); }
void DesktopWindow::SetTitle(const std::string& title) { impl_->widget->setWindowTitle(QString::fromStdString(title)); }

bool DesktopWindow::Visible() const { return visible_; }

void DesktopWindow::SetVisible(bool visible) {
  visible_ = visible;
  if (constructed_ && !closed_) ShowIfVisible();
}

void DesktopWindow::ShowIfVisible() {
  if (!visible_) {
    impl_->widget->hide();
    return;
  }
  impl_->PlaceOnFirstShow(defaultLocation_);
  // A window that cannot be resized has its content area fixed at the stored size each time it is
  // shown.
  if (!resizeable_)
    impl_->widget->Content()->setFixedSize(static_cast<int>(impl_->contentWidth), static_cast<int>(impl_->contentHeight));
  impl_->widget->show();
  impl_->widget->raise();
  impl_->widget->activateWindow();
}

void DesktopWindow::Show(DesktopWindow*) { SetVisible(true); }

void DesktopWindow::Close() {
  if (closed_) return;
  RaiseClosing();
  if (impl_->widget) impl_->widget->hide();
}

void DesktopWindow::RaiseClosing() {
  if (closed_) return;
  // closed_ is set first, so a second Close, or one made from inside the Closing handler, returns
  // at once.
  closed_ = true;
  auto self = std::static_pointer_cast<DesktopWindow>(shared_from_this());
  std::erase(Runtime().windows, self);
  // The window outlives the toolkit event that closed it; the framework lets
  // go of it once control is back in the event loop.
  Runtime().closedWindows.push_back(self);
  // A zero-delay timer runs ReleaseClosedWindows once the event loop has control again, which is
  // when the kept reference can be released.
  QTimer::singleShot(0, qApp, [] { ReleaseClosedWindows(); });
  // Closing is raised after the window has left the list, so OpenWindows called inside the handler
  // no longer includes it.
  Dispatch([&] { RaiseEvent(*this, "Closing"); });
}

bool DesktopWindow::RaiseKeyDown(const std::string& key) {
  return DispatchReturning([&] { return RaiseEvent(*this, "KeyDown", {key, nullptr}); });
}

void DesktopWindow::RaiseResizedIfChanged() {
  const QSize size = impl_->widget->Content()->size();
  const std::int64_t dw = size.width() - impl_->contentWidth;
  const std::int64_t dh = size.height() - impl_->contentHeight;
  // Nothing happens before the first show or when the size is unchanged, and the stored size is
  // left alone in that case.
  if (!impl_->everShown || (dw == 0 && dh == 0)) return;
  // The new size is stored before any handler runs, so a resize that a handler causes is measured
  // from it. Example: stored 300x200 with content now 320x190 gives dw 20 and dh -10, so a control
  // locked on the right moves 20 to the right.
  impl_->contentWidth = size.width();
  impl_->contentHeight = size.height();
  Dispatch([&] {
    for (const auto& control : controls_) control->FollowContentResize(dw, dh);
    if (constructed_ && !closed_) RaiseEvent(*this, "Resized");
  });
}

std::int64_t DesktopWindow::Width() const { return impl_->contentWidth; }
std::int64_t DesktopWindow::Height() const { return impl_->contentHeight; }
void DesktopWindow::SetWidth(std::int64_t width) { impl_->ResizeContent(width, impl_->contentHeight); }
void DesktopWindow::SetHeight(std::int64_t height) { impl_->ResizeContent(impl_->contentWidth, height); }

std::int64_t DesktopWindow::MinimumWidth() const { return impl_->widget->Content()->minimumWidth(); }
std::int64_t DesktopWindow::MinimumHeight() const { return impl_->widget->Content()->minimumHeight(); }
std::int64_t DesktopWindow::MaximumWidth() const { return impl_->widget->Content()->maximumWidth(); }
std::int64_t DesktopWindow::MaximumHeight() const { return impl_->widget->Content()->maximumHeight(); }
void DesktopWindow::SetMinimumWidth(std::int64_t w) { impl_->widget->Content()->setMinimumWidth(qt::ToExtent(w)); }
void DesktopWindow::SetMinimumHeight(std::int64_t h) { impl_->widget->Content()->setMinimumHeight(qt::ToExtent(h)); }
void DesktopWindow::SetMaximumWidth(std::int64_t w) { impl_->widget->Content()->setMaximumWidth(qt::ToExtent(w)); }
void DesktopWindow::SetMaximumHeight(std::int64_t h) { impl_->widget->Content()->setMaximumHeight(qt::ToExtent(h)); }

namespace {
bool HasFlag(const QWidget& widget, Qt::WindowType flag) { return widget.windowFlags().testFlag(flag); }
}  // namespace

void DesktopWindow::SetHasCloseButton(bool has) {
  const QWidget& w = *impl_->widget;
  // Each of these four setters reads the other three choices back from the widget's current flags
  // and rebuilds the whole set, because ApplyWindowFlags replaces all flags. The title bar counts
  // as present when the frameless flag is absent.
  impl_->ApplyWindowFlags(has, HasFlag(w, Qt::WindowMaximizeButtonHint), HasFlag(w, Qt::WindowMinimizeButtonHint),
                          !HasFlag(w, Qt::FramelessWindowHint));
}
void DesktopWindow::SetHasMaximizeButton(bool has) {
  const QWidget& w = *impl_->widget;
  impl_->ApplyWindowFlags(HasFlag(w, Qt::WindowCloseButtonHint), has, HasFlag(w, Qt::WindowMinimizeButtonHint),
                          !HasFlag(w, Qt::FramelessWindowHint));
}
void DesktopWindow::SetHasMinimizeButton(bool has) {
  const QWidget& w = *impl_->widget;
  impl_->ApplyWindowFlags(HasFlag(w, Qt::WindowCloseButtonHint), HasFlag(w, Qt::WindowMaximizeButtonHint), has,
                          !HasFlag(w, Qt::FramelessWindowHint));
}
void DesktopWindow::SetHasTitleBar(bool has) {
  const QWidget& w = *impl_->widget;
  impl_->ApplyWindowFlags(HasFlag(w, Qt::WindowCloseButtonHint), HasFlag(w, Qt::WindowMaximizeButtonHint),
                          HasFlag(w, Qt::WindowMinimizeButtonHint), has);
}

// The value is only stored here; it takes effect the next time ShowIfVisible runs.
void DesktopWindow::SetResizeable(bool resizeable) { resizeable_ = resizeable; }

void DesktopWindow::SetFullScreen(bool fullScreen) {
  impl_->widget->setWindowState(fullScreen ? Qt::WindowFullScreen : Qt::WindowNoState);
}

void DesktopWindow::SetHasBackgroundColor(bool has) {
  hasBackgroundColor_ = has;
  ContentWidget* content = impl_->widget->Content();
  // The content area fills its background only when both the flag and a colour are set.
  content->setAutoFillBackground(has && backgroundColor_);
  if (has && backgroundColor_) {
    QPalette palette = content->palette();
    palette.setColor(QPalette::Window, ToQColor(backgroundColor_->ToColor()));
    content->setPalette(palette);
  }
}

void DesktopWindow::SetBackgroundColor(const Ref<ColorGroup>& color) {
  backgroundColor_ = color;
  // Reapplying through the stored flag means the colour and flag setters can be called in either
  // order.
  SetHasBackgroundColor(hasBackgroundColor_);
}

void DesktopWindow::SetMenuBar(const Ref<DesktopMenuBar>& menuBar) {
  menuBar_ = menuBar;
  InstallMenuBar(*this, menuBar);
  // Resizing after the bar is installed keeps the content size and grows the frame by the bar's
  // height.
  impl_->ResizeContent(impl_->contentWidth, impl_->contentHeight);
}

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
