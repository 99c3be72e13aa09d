/*
 * Wraps each POSIX file call so that a test's FaultPlan can make it fail. Every wrapper first asks
 * planted_failure, which reads the single process-wide plan pointer, and calls the system only
 * when no planted fault hits. A plan publishes itself when it is made and clears the pointer when
 * it goes. Calls made on a descriptor are matched by the path recorded when its open succeeded,
 * and that record is dropped at close.
 */
#include "platform/system_calls.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>

namespace docbase {
namespace {

// The plan in force; null in every run of the program itself.
std::atomic<FaultPlan*> planted_plan{nullptr};
std::mutex plan_mutex;

// True, with errno set, when a planted fault hits this call.
template <typename Target>
bool planted_failure(SystemCall call, Target target) {
  // Acquire pairs with the release in the constructor, so a thread that sees the plan also sees
  // its faults.
  FaultPlan* plan = planted_plan.load(std::memory_order_acquire);
  if (plan == nullptr) return false;
  int error = plan->error_for(call, target);
  if (error == 0) return false;
  errno = error;
  return true;
}

// Only successful opens made while a plan exists are recorded.
void note_opened(int fd, const char* path) {
  if (FaultPlan* plan = planted_plan.load(std::memory_order_acquire); plan != nullptr && fd >= 0)
    plan->opened(fd, path);
}

}  // namespace

struct FaultPlan::Planted {
  PlantedFault fault;
  long long seen = 0;
};

FaultPlan::FaultPlan(std::vector<PlantedFault> faults) {
  for (PlantedFault& fault : faults)
    planted_.push_back({std::move(fault), 0});
  planted_plan.store(this, std::memory_order_release);
}

FaultPlan::~FaultPlan() {
  planted_plan.store(nullptr, std::memory_order_release);
}

int FaultPlan::error_for(SystemCall call, const char* path) {
  std::lock_guard<std::mutex> lock(plan_mutex);
  for (Planted& planted : planted_) {
    const PlantedFault& fault = planted.fault;
    if (fault.call != call) continue;
    // A descriptor with no recorded path matches only faults that have no path part.
    if (!fault.path_part.empty() &&
        (path == nullptr || std::strstr(path, fault.path_part.c_str()) == nullptr)) {
      continue;
    }
    ++planted.seen;
    // Counting goes on past nth: with nth 3, only the third matching call fails; with every, the
    // third and all later ones do. The first fault that fires ends the scan, so later entries do
    // not count that call.
    if (planted.seen == fault.nth || (fault.every && planted.seen > fault.nth)) {
      return fault.error;
    }
  }
  return 0;
}

int FaultPlan::error_for(SystemCall call, int fd) {
  std::string path;
  {
    // The lock is released before the path form is called, because that form takes plan_mutex
    // again and a std::mutex cannot be locked twice by one thread.
    std::lock_guard<std::mutex> lock(plan_mutex);
    auto found = paths_.find(fd);
    if (found != paths_.end()) path = found->second;
  }
  return error_for(call, path.empty() ? nullptr : path.c_str());
}

void FaultPlan::opened(int fd, const char* path) {
  std::lock_guard<std::mutex> lock(plan_mutex);
  paths_[fd] = path;
}

void FaultPlan::closed(int fd) {
  std::lock_guard<std::mutex> lock(plan_mutex);
  paths_.erase(fd);
}

namespace sys {

int open(const char* path, int flags, mode_t mode) {
  if (planted_failure(SystemCall::kOpen, path)) return -1;
  int fd = ::open(path, flags, mode);
  note_opened(fd, path);
  return fd;
}

ssize_t read(int fd, void* data, std::size_t size) {
  if (planted_failure(SystemCall::kRead, fd)) return -1;
  return ::read(fd, data, size);
}

ssize_t pread(int fd, void* data, std::size_t size, off_t offset) {
  if (planted_failure(SystemCall::kRead, fd)) return -1;
  return ::pread(fd, data, size, offset);
}

ssize_t write(int fd, const void* data, std::size_t size) {
  if (planted_failure(SystemCall::kWrite, fd)) return -1;
  return ::write(fd, data, size);
}

int truncate_to(int fd, off_t size) {
  if (planted_failure(SystemCall::kWrite, fd)) return -1;
  if (::ftruncate(fd, size) != 0) return -1;
  // The offset moves to the new end so that later writes land there; a seek that ends elsewhere
  // counts as a failure.
  return ::lseek(fd, size, SEEK_SET) == size ? 0 : -1;
}

int close(int fd) {
  bool failed = planted_failure(SystemCall::kClose, fd);
  // Keeps the planted errno across ::close, which may change it. The path record goes before the
  // descriptor does, so a number the system hands out again carries no old path.
  int error = errno;
  if (FaultPlan* plan = planted_plan.load(std::memory_order_acquire)) plan->closed(fd);
  if (failed) {
    // The descriptor goes all the same, as after a real failed close.
    ::close(fd);
    errno = error;
    return -1;
  }
  return ::close(fd);
}

int unlink(const char* path) {
  if (planted_failure(SystemCall::kUnlink, path)) return -1;
  return ::unlink(path);
}

int rename(const char* from, const char* to) {
  // Rename and link faults are matched on the destination path.
  if (planted_failure(SystemCall::kRename, to)) return -1;
  return ::rename(from, to);
}

int link(const char* from, const char* to) {
  if (planted_failure(SystemCall::kLink, to)) return -1;
  return ::link(from, to);
}

int mkdir(const char* path, mode_t mode) {
  if (planted_failure(SystemCall::kMkdir, path)) return -1;
  return ::mkdir(path, mode);
}

int rmdir(const char* path) {
  if (planted_failure(SystemCall::kRmdir, path)) return -1;
  return ::rmdir(path);
}

DIR* opendir(const char* path) {
  if (planted_failure(SystemCall::kOpenFolder, path)) return nullptr;
  return ::opendir(path);
}

}  // namespace sys
}  // namespace docbase
