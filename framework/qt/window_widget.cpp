/*
 * Qt window and content widgets that pass resizes, key presses and close requests on to their
 * DesktopWindow. Detach clears the owner pointer; after that the widgets still work but report
 * nothing.
 */
#include "framework/qt/window_widget.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include "framework/controls/desktop_window.h"

namespace framework::qt {

void ContentWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The owner is told after Qt has handled the resize, so width() and height() already hold the
  // new size.
  if (owner_) owner_->ContentResized(width(), height());
}

WindowWidget::WindowWidget(DesktopWindow* owner) : owner_(owner), content_(new ContentWidget(owner)) {
  setCentralWidget(content_);
  // Closing only hides the window; the peer deletes the widget later.
  setAttribute(Qt::WA_DeleteOnClose, false);
}

void WindowWidget::Detach() {
  owner_ = nullptr;
  content_->Detach();
}

void WindowWidget::keyPressEvent(QKeyEvent* event) {
  const std::string key = event->text().toStdString();
  // Keys with no text, such as arrows, go straight to Qt. A key the owner handles is accepted and
  // not passed on.
  if (owner_ && !key.empty() && owner_->RaiseKeyDown(key)) {
    event->accept();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

void WindowWidget::closeEvent(QCloseEvent* event) {
  // The close is always accepted; the owner is told but cannot refuse it here.
  if (owner_) owner_->RaiseClosing();
  event->accept();
}

}  // namespace framework::qt
