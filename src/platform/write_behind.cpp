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
  changed_.notify_all();
  thread_.join();
}

std::unique_ptr<char[]> WriteBehind::buffer() {
  {
    std::lock_guard lock(mutex_);
    if (!free_.empty()) {
      std::unique_ptr<char[]> buffer = std::move(free_.back());
      free_.pop_back();
      return buffer;
    }
  }
  return std::unique_ptr<char[]>(new char[kBufferBytes]);
}

void WriteBehind::write(int fd, std::string_view name, std::unique_ptr<char[]> buffer,
                        std::size_t size) {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return failure_ || waiting_writes_ < kInFlight; });
  throw_failure();
  jobs_.push_back({Kind::kWrite, fd, std::string(name), std::move(buffer), size});
  ++waiting_writes_;
  changed_.notify_all();
}

void WriteBehind::close(int fd, std::string_view name, std::unique_ptr<char[]> buffer) {
  std::unique_lock lock(mutex_);
  // Taken even after a failure, so that the descriptor is not left open.
  jobs_.push_back({Kind::kClose, fd, std::string(name), nullptr, 0});
  ++waiting_closes_;
  if (buffer) free_.push_back(std::move(buffer));
  changed_.notify_all();
  changed_.wait(lock, [this] { return failure_ || waiting_closes_ <= 1; });
  throw_failure();
}

void WriteBehind::give_back(std::unique_ptr<char[]> buffer) {
  std::lock_guard lock(mutex_);
  free_.push_back(std::move(buffer));
}

void WriteBehind::drop(int fd) {
  std::lock_guard lock(mutex_);
  jobs_.push_back({Kind::kDrop, fd, {}, nullptr, 0});
  ++waiting_closes_;
  changed_.notify_all();
}

void WriteBehind::finish() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return jobs_.empty() && !busy_; });
  throw_failure();
}

void WriteBehind::throw_failure() {
  if (failure_) std::rethrow_exception(failure_);
}

void WriteBehind::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (jobs_.empty()) return;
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
    changed_.notify_all();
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
