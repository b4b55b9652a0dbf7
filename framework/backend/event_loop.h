#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace framework::backend {

// The toolkit's event loop and its life in the process. The core runs it
// once, from RuntimeInit to RuntimeExit, on the main thread.
class EventLoop {
 public:
  virtual ~EventLoop() = default;

  // Makes the toolkit ready (RuntimeInit): windows, controls and dialogs may
  // be made from here on. programPath is the running executable; no other
  // argument reaches the toolkit. Closing the last window must not end the
  // loop by itself: only Exit does.
  virtual void Start(const std::string& programPath) = 0;
  // Runs the loop until Exit is called, delivering every native event.
  virtual void Run() = 0;
  // Makes a running Run return; the core keeps the exit code itself.
  virtual void Exit(std::int32_t exitCode) = 0;
  // Runs the task on the main thread once the loop is back at its top,
  // after what it is delivering now. Tasks run in the order posted.
  virtual void Post(std::function<void()> task) = 0;
  // Releases native objects whose deletion was put off until the loop came
  // back (the finalisers call it after closing every window).
  virtual void ReleaseDeferred() = 0;
  // Takes the toolkit down (RuntimeExit); nothing of it is used afterwards.
  virtual void Stop() = 0;
};

// The process's event loop.
EventLoop& Loop();

}  // namespace framework::backend
