#include "framework/qt/event_loop.h"

#include <QIcon>
#include <QTimer>

#include "framework/qt/application_icon.h"
#include "framework/runtime/runtime.h"

namespace framework::qt {
namespace {

// Every event Qt delivers passes here, and so does every call from Qt into
// the framework and the program: a failure anywhere in them (an allocation
// in a paint) goes to the unhandled-failure handling and never unwinds
// into Qt.
class GuardedApplication : public QApplication {
 public:
  using QApplication::QApplication;

  bool notify(QObject* receiver, QEvent* event) override {
    struct Delivery {
      GuardedApplication* application;
      QObject* receiver;
      QEvent* event;
    } delivery{this, receiver, event};
    // One pointer held: the call needs no allocation of its own.
    return DispatchReturning([d = &delivery] { return d->application->QApplication::notify(d->receiver, d->event); });
  }
};

}  // namespace

void EventLoop::Start(const std::string& programPath) {
  programPath_ = programPath;
  argv_[0] = programPath_.data();
  application_ = std::make_unique<GuardedApplication>(argc_, argv_);
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setWindowIcon(LoadApplicationIcon());
}

void EventLoop::Run() { QApplication::exec(); }

void EventLoop::Exit(std::int32_t exitCode) { QCoreApplication::exit(exitCode); }

void EventLoop::Post(std::function<void()> task) { QTimer::singleShot(0, qApp, std::move(task)); }

void EventLoop::ReleaseDeferred() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

void EventLoop::Stop() { application_.reset(); }

}  // namespace framework::qt
