/*
 * The backend event loop on top of a QApplication that is created in Start and destroyed in Stop.
 */
#pragma once

#include <QApplication>
#include <memory>
#include <string>

#include "framework/backend/event_loop.h"

namespace framework::qt {

class EventLoop : public backend::EventLoop {
 public:
  void Start(const std::string& programPath) override;
  void Run() override;
  void Exit(std::int32_t exitCode) override;
  void Post(std::function<void()> task) override;
  void ReleaseDeferred() override;
  void Stop() override;

 private:
  std::string programPath_;
  // QApplication keeps argc and argv by reference, so both live here for as long as application_
  // does; argv_[1] stays null as the list's end.
  int argc_ = 1;
  char* argv_[2] = {nullptr, nullptr};
  std::unique_ptr<QApplication> application_;
};

}  // namespace framework::qt
