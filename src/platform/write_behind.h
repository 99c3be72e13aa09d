#pragma once
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace docbase {

// Writes filled buffers to their files on a thread of its own, in the order
// they are handed over, so that a thread that formats pages does not also
// wait while the kernel takes their bytes. At most kInFlight buffers wait at
// once, which bounds its memory. A failed write or close is thrown on the
// handing thread at its next hand-over, close or finish(), as the same
// failure would have been had that thread written itself.
class WriteBehind {
 public:
  static constexpr std::size_t kBufferBytes = std::size_t{1} << 16;
  static constexpr std::size_t kInFlight = 8;
  static constexpr std::size_t kWakeAt = 4;

  WriteBehind();
  // Writes what still waits, then stops. Without finish() a failure is
  // already on its way, and what this thread then meets is dropped.
  ~WriteBehind();
  WriteBehind(const WriteBehind&) = delete;
  WriteBehind& operator=(const WriteBehind&) = delete;

  // An empty buffer of kBufferBytes, one written already when there is one.
  std::unique_ptr<char[]> buffer();
  // Writes the first size bytes of buffer to fd, opened on name, after what
  // was handed over before, and gives an empty buffer back; when kInFlight
  // buffers wait, waits until half of them are written.
  std::unique_ptr<char[]> write(int fd, std::string_view name, std::unique_ptr<char[]> buffer,
                                std::size_t size);
  // Closes fd once what was handed over for it is written, and keeps the
  // buffer its writer no longer needs. Waits while another file waits for
  // its close, so that at most two descriptors of its writers are open.
  void close(int fd, std::string_view name, std::unique_ptr<char[]> buffer);
  // Keeps a buffer for the next writer.
  void give_back(std::unique_ptr<char[]> buffer);
  // Closes fd without looking at the outcome: its writer is dropped while
  // a failure is on its way.
  void drop(int fd);
  // Waits until all that was handed over is written and closed.
  void finish();

 private:
  enum class Kind { kWrite, kClose, kDrop };
  struct Job {
    Kind kind = Kind::kWrite;
    int fd = -1;
    std::string name;
    std::unique_ptr<char[]> buffer;
    std::size_t size = 0;
  };
  // With mutex_ held:
  std::unique_ptr<char[]> take_buffer();
  void push(std::unique_lock<std::mutex>& lock, Job job);
  void wake_worker(std::unique_lock<std::mutex>& lock);
  template <typename Ready>
  void wait_until(std::unique_lock<std::mutex>& lock, Ready ready);
  void throw_failure();

  void work();
  void run(const Job& job, bool failed);

  std::mutex mutex_;
  std::condition_variable work_;  // the writing thread waits on it for jobs
  std::condition_variable done_;  // the giving thread waits on it for room, a close or the end
  std::deque<Job> jobs_;
  std::size_t waiting_writes_ = 0;
  std::size_t waiting_closes_ = 0;
  bool busy_ = false;  // a job taken from jobs_ is being done
  bool worker_idle_ = false;
  bool giver_waiting_ = false;
  bool stopping_ = false;
  std::exception_ptr failure_;  // the first; later writes are passed over
  std::vector<std::unique_ptr<char[]>> free_;
  std::thread thread_;
};

}  // namespace docbase
