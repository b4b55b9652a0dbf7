#include "framework/qt/window_peer.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "framework/desktop_window.h"
#include "framework/qt/colors.h"

namespace framework::qt {
namespace {

int ToExtent(std::int64_t value) { return static_cast<int>(std::clamp<std::int64_t>(value, 0, QWIDGETSIZE_MAX)); }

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
  widget_->resize(contentWidth_, ToExtent(std::int64_t{contentHeight_} + MenuBarHeight()));
}

void WindowPeer::SetContentLimits(std::int64_t minimumWidth, std::int64_t minimumHeight, std::int64_t maximumWidth,
                                  std::int64_t maximumHeight) {
  ContentWidget* content = widget_->Content();
  content->setMinimumSize(ToExtent(minimumWidth), ToExtent(minimumHeight));
  content->setMaximumSize(ToExtent(maximumWidth), ToExtent(maximumHeight));
}

void WindowPeer::SetResizeable(bool resizeable) {
  if (!resizeable) widget_->Content()->setFixedSize(contentWidth_, contentHeight_);
}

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

QWidget* ContentOf(backend::WindowPeer& window) { return static_cast<WindowPeer&>(window).Widget()->Content(); }

}  // namespace framework::qt
