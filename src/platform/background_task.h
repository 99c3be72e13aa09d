#pragma once
#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

namespace docbase {

// Work on a thread of its own. What the work throws is kept and thrown again
// by join(), on the thread that joins, so that a failure on any thread ends
// the run the one way every failure does.
class BackgroundTask {
 public:
  explicit BackgroundTask(std::function<void()> work);
  // Waits for the work; what it threw is dropped, as a failure is already
  // on its way when a task goes unjoined.
  ~BackgroundTask();
  BackgroundTask(const BackgroundTask&) = delete;
  BackgroundTask& operator=(const BackgroundTask&) = delete;

  // True when the work has ended within timeout.
  bool wait_for(std::chrono::milliseconds timeout);
  // Waits for the end of the work and throws what it threw.
  void join();

 private:
  std::mutex mutex_;
  std::condition_variable ended_signal_;
  bool ended_ = false;
  std::exception_ptr failure_;
  std::thread thread_;
};

}  // namespace docbase
