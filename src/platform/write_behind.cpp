#include "platform/write_behind.h"

#include <utility>

#include "platform/file_io.h"

namespace docbase {

WriteBehind::WriteBehind() : thread_([this] { work(); }) {}

WriteBehind::~WriteBehind() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  work_.notify_one();
  thread_.join();
}

std::unique_ptr<char[]> WriteBehind::buffer() {
  std::lock_guard lock(mutex_);
  return take_buffer();
}

std::unique_ptr<char[]> WriteBehind::take_buffer() {
  if (free_.empty()) return std::unique_ptr<char[]>(new char[kBufferBytes]);
  std::unique_ptr<char[]> buffer = std::move(free_.back());
  free_.pop_back();
  return buffer;
}

std::unique_ptr<char[]> WriteBehind::write(int fd, std::string_view name,
                                           std::unique_ptr<char[]> buffer, std::size_t size) {
  std::unique_lock lock(mutex_);
  // A full queue is let drain to half before the next buffer goes in, so
  // that the two threads do not wake each other for every buffer.
  if (waiting_writes_ >= kInFlight)
    wait_until(lock, [this] { return waiting_writes_ <= kInFlight / 2; });
  throw_failure();
  ++waiting_writes_;
  push(lock, {Kind::kWrite, fd, std::string(name), std::move(buffer), size});
  return take_buffer();
}

void WriteBehind::close(int fd, std::string_view name, std::unique_ptr<char[]> buffer) {
  std::unique_lock lock(mutex_);
  if (buffer) free_.push_back(std::move(buffer));
  // Taken even after a failure, so that the descriptor is not left open.
  ++waiting_closes_;
  push(lock, {Kind::kClose, fd, std::string(name), nullptr, 0});
  wait_until(lock, [this] { return waiting_closes_ <= 1; });
  throw_failure();
}

void WriteBehind::give_back(std::unique_ptr<char[]> buffer) {
  std::lock_guard lock(mutex_);
  free_.push_back(std::move(buffer));
}

void WriteBehind::drop(int fd) {
  std::unique_lock lock(mutex_);
  ++waiting_closes_;
  push(lock, {Kind::kDrop, fd, {}, nullptr, 0});
}

void WriteBehind::finish() {
  std::unique_lock lock(mutex_);
  wait_until(lock, [this] { return jobs_.empty() && !busy_; });
  throw_failure();
}

// Counted before it goes in: the writing thread may take it at once. An
// idle writing thread is woken for a few buffers at once, not for each.
void WriteBehind::push(std::unique_lock<std::mutex>& lock, Job job) {
  bool wake = worker_idle_ && (job.kind != Kind::kWrite || jobs_.size() + 1 >= kWakeAt);
  jobs_.push_back(std::move(job));
  if (wake) wake_worker(lock);
}

void WriteBehind::wake_worker(std::unique_lock<std::mutex>& lock) {
  lock.unlock();
  work_.notify_one();
  lock.lock();
}

template <typename Ready>
void WriteBehind::wait_until(std::unique_lock<std::mutex>& lock, Ready ready) {
  // What waits is what is waited for.
  if (worker_idle_ && !jobs_.empty()) wake_worker(lock);
  giver_waiting_ = true;
  done_.wait(lock, [&] { return failure_ || ready(); });
  giver_waiting_ = false;
}

void WriteBehind::throw_failure() {
  if (failure_) std::rethrow_exception(failure_);
}

void WriteBehind::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    if (jobs_.empty()) {
      if (stopping_) return;
      worker_idle_ = true;
      work_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      worker_idle_ = false;
      continue;
    }
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    busy_ = true;
    bool failed = failure_ != nullptr;
    lock.unlock();
    std::exception_ptr failure;
    try {
      run(job, failed);
    } catch (...) {
      failure = std::current_exception();
    }
    lock.lock();
    if (job.kind == Kind::kWrite) {
      --waiting_writes_;
    } else {
      --waiting_closes_;
    }
    if (job.buffer) free_.push_back(std::move(job.buffer));
    if (failure && !failure_) failure_ = failure;
    busy_ = false;
    // The giving thread waits for half the queue, a close or the end.
    if (giver_waiting_ &&
        (failure_ || job.kind != Kind::kWrite || jobs_.empty() || waiting_writes_ <= kInFlight / 2))
      done_.notify_all();
  }
}

void WriteBehind::run(const Job& job, bool failed) {
  switch (job.kind) {
    case Kind::kWrite:
      // After a failure the run is ending: its bytes are not needed.
      if (!failed) write_fully(job.fd, std::string_view(job.buffer.get(), job.size), job.name);
      return;
    case Kind::kClose:
      if (failed) {
        close_read(job.fd);
      } else {
        close_written(job.fd, job.name);
      }
      return;
    case Kind::kDrop:
      close_read(job.fd);
      return;
  }
}

}  // namespace docbase
