#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace docbase {
namespace {

// Whether fd still is the file that path names: a holder removes the file
// before it lets go, and a lock on a removed file holds nothing.
bool still_named(int fd, const std::filesystem::path& path) {
  struct stat held {};
  struct stat named {};
  return ::fstat(fd, &held) == 0 && ::lstat(path.c_str(), &named) == 0 &&
         held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

}  // namespace

FolderLock::FolderLock(std::filesystem::path file) : file_(std::move(file)) {
  // Each pass that finds the file removed under it tries again; a handful is
  // more than any number of runs started together can need.
  constexpr int kTries = 100;
  for (int attempt = 0; attempt < kTries; ++attempt) {
    // Read-only is enough for flock, and works on a file another user made.
    int fd = ::open(file_.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
      reason_ = std::strerror(errno);
      return;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      int error = errno;
      ::close(fd);
      if (error == EINTR) continue;
      state_ = error == EWOULDBLOCK ? State::kBusy : State::kFailed;
      reason_ = std::strerror(error);
      return;
    }
    if (still_named(fd, file_)) {
      fd_ = fd;
      state_ = State::kHeld;
      return;
    }
    ::close(fd);
  }
  reason_ = "the lock file keeps being replaced";
}

FolderLock::~FolderLock() {
  if (fd_ < 0) return;
  ::unlink(file_.c_str());
  ::close(fd_);
}

}  // namespace docbase
