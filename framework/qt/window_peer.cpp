#include "framework/qt/window_peer.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "framework/controls/desktop_window.h"
#include "framework/qt/colors.h"
#include "framework/qt/control_peer.h"

namespace framework::qt {
namespace {

// The core gives sizes within the limit the toolkit states.
int ToExtent(std::int64_t value) { return static_cast<int>(value); }

// A content height with the menu bar on top, within Qt's largest size: the
// core may give the largest size to the content area itself.
int WithBar(int contentHeight, int bar) {
  return static_cast<int>(std::min<std::int64_t>(std::int64_t{contentHeight} + bar, QWIDGETSIZE_MAX));
}

}  // namespace

WindowPeer::WindowPeer(DesktopWindow& owner)
    : widget_(new WindowWidget(&owner)), menuBar_(NewMenuBarPeer(*widget_)) {}

WindowPeer::~WindowPeer() {
  menuBar_.reset();
  if (!widget_) return;
  widget_->Detach();
  widget_->hide();
  widget_->deleteLater();
}

int WindowPeer::MenuBarHeight() const {
  QWidget* bar = widget_->menuWidget();
  return bar && !bar->isHidden() ? bar->sizeHint().height() : 0;
}

void WindowPeer::SetTitle(const std::string& title) { widget_->setWindowTitle(QString::fromStdString(title)); }

void WindowPeer::SetContentSize(std::int64_t width, std::int64_t height) {
  contentWidth_ = ToExtent(width);
  contentHeight_ = ToExtent(height);
  ApplyLimits();  // the menu bar may have come or gone
  widget_->resize(contentWidth_, WithBar(contentHeight_, MenuBarHeight()));
}

void WindowPeer::SetContentLimits(std::int64_t minimumWidth, std::int64_t minimumHeight, std::int64_t maximumWidth,
                                  std::int64_t maximumHeight) {
  limits_.minimum = QSize(ToExtent(minimumWidth), ToExtent(minimumHeight));
  limits_.maximum = QSize(ToExtent(maximumWidth), ToExtent(maximumHeight));
  ApplyLimits();
}

// The window manager reads the limits from the toolkit window itself, whose
// menu bar comes on top of the content area.
void WindowPeer::ApplyLimits() {
  ContentWidget* content = widget_->Content();
  content->setMinimumSize(limits_.minimum);
  content->setMaximumSize(limits_.maximum);
  const int bar = MenuBarHeight();
  widget_->setMinimumSize(limits_.minimum.width(), WithBar(limits_.minimum.height(), bar));
  widget_->setMaximumSize(limits_.maximum.width(), WithBar(limits_.maximum.height(), bar));
}

// The core gives a window of fixed size equal limits and no maximise button.
void WindowPeer::SetResizeable(bool) {}

void WindowPeer::SetFrame(const backend::WindowFrame& frame) {
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
  if (frame.titleBar) flags |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
  if (frame.closeButton) flags |= Qt::WindowCloseButtonHint;
  if (frame.maximizeButton) flags |= Qt::WindowMaximizeButtonHint;
  if (frame.minimizeButton) flags |= Qt::WindowMinimizeButtonHint;
  if (!frame.titleBar) flags |= Qt::FramelessWindowHint;
  widget_->setWindowFlags(flags);
}

void WindowPeer::SetFullScreen(bool fullScreen) {
  widget_->setWindowState(fullScreen ? Qt::WindowFullScreen : Qt::WindowNoState);
}

void WindowPeer::SetBackground(std::optional<Color> color) {
  ContentWidget* content = widget_->Content();
  content->setAutoFillBackground(color.has_value());
  if (!color) return;
  QPalette palette = content->palette();
  palette.setColor(QPalette::Window, ToQColor(*color));
  content->setPalette(palette);
}

void WindowPeer::CentreOnScreen() {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  QRect frame = widget_->frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  widget_->move(frame.topLeft());
}

void WindowPeer::Show() {
  widget_->show();
  widget_->raise();
  widget_->activateWindow();
}

void WindowPeer::Hide() {
  if (widget_) widget_->hide();
}

void WindowPeer::SetTabOrder(const std::vector<backend::ControlPeer*>& controls) {
  QWidget* previous = nullptr;
  for (backend::ControlPeer* control : controls) {
    QWidget* widget = WidgetOfPeer(*control);
    if (previous && widget) QWidget::setTabOrder(previous, widget);
    if (widget) previous = widget;
  }
}

QWidget* ContentOf(backend::WindowPeer& window) { return static_cast<WindowPeer&>(window).Widget()->Content(); }

}  // namespace framework::qt
