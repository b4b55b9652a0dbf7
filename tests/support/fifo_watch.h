#pragma once

// A named pipe (FIFO) where a program expects a file, and a watch on it
// that tells whether the program opened it. Opening a FIFO to read waits
// for a writer, so a program that tries would hang; the watch lets such a
// reader go at once by opening the other end and closing it again (the
// reader then sees an empty file), and remembers that it happened. POSIX
// only: Windows has no FIFOs among its files.

#ifndef _WIN32

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace test_support {

class FifoWatch {
 public:
  explicit FifoWatch(std::string path) : path_(std::move(path)) {
    made_ = mkfifo(path_.c_str(), 0600) == 0;
    if (made_) watcher_ = std::thread([this] { Watch(); });
  }
  ~FifoWatch() {
    Stop();
    if (made_) unlink(path_.c_str());
  }
  FifoWatch(const FifoWatch&) = delete;
  FifoWatch& operator=(const FifoWatch&) = delete;

  bool Made() const { return made_; }
  // Whether anyone opened the FIFO to read so far; the watch ends here.
  bool WasOpened() {
    Stop();
    return opened_;
  }

 private:
  // A writer's open that does not wait succeeds only while a reader has the
  // FIFO open, or waits in its open.
  void Watch() {
    while (!stop_) {
      const int end = open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (end >= 0) {
        opened_ = true;
        close(end);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  void Stop() {
    stop_ = true;
    if (watcher_.joinable()) watcher_.join();
  }

  std::string path_;
  bool made_ = false;
  std::atomic<bool> stop_{false}, opened_{false};
  std::thread watcher_;
};

}  // namespace test_support

#endif
