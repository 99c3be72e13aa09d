/*
 * Runs the work on its own thread. The thread keeps any exception and sets ended_ under the mutex
 * before notifying, so wait_for can poll for the end. join rethrows the kept failure on the
 * caller's thread.
 */
#include "platform/background_task.h"

#include <utility>

namespace docbase {

BackgroundTask::BackgroundTask(std::function<void()> work)
    : thread_([this, work = std::move(work)] {
        std::exception_ptr failure;
        try {
          work();
        } catch (...) {
          failure = std::current_exception();
        }
        std::lock_guard lock(mutex_);
        failure_ = failure;
        ended_ = true;
        ended_signal_.notify_all();
      }) {}

BackgroundTask::~BackgroundTask() {
  if (thread_.joinable()) thread_.join();
}

bool BackgroundTask::wait_for(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  return ended_signal_.wait_for(lock, timeout, [this] { return ended_; });
}

void BackgroundTask::join() {
  if (thread_.joinable()) thread_.join();
  std::exception_ptr failure;
  {
    std::lock_guard lock(mutex_);
    // exchange clears failure_, so a second join throws nothing.
    failure = std::exchange(failure_, nullptr);
  }
  if (failure) std::rethrow_exception(failure);
}

}  // namespace docbase
