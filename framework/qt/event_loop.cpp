#include "framework/qt/event_loop.h"

#include <QIcon>
#include <QTimer>

#include "framework/qt/application_icon.h"

namespace framework::qt {

void EventLoop::Start(const std::string& programPath) {
  programPath_ = programPath;
  argv_[0] = programPath_.data();
  application_ = std::make_unique<QApplication>(argc_, argv_);
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setWindowIcon(LoadApplicationIcon());
}

void EventLoop::Run() { QApplication::exec(); }

void EventLoop::Exit(std::int32_t exitCode) { QCoreApplication::exit(exitCode); }

void EventLoop::Post(std::function<void()> task) { QTimer::singleShot(0, qApp, std::move(task)); }

void EventLoop::ReleaseDeferred() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

void EventLoop::Stop() { application_.reset(); }

}  // namespace framework::qt
