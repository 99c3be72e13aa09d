#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/system_calls.h"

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

// What stands at path when it is not a plain file; empty when it is one.
std::string kind_in_the_way(const struct stat& info) {
  if (S_ISREG(info.st_mode)) return {};
  if (S_ISDIR(info.st_mode)) return "a folder";
  if (S_ISLNK(info.st_mode)) return "a symbolic link";
  if (S_ISFIFO(info.st_mode)) return "a pipe";
  if (S_ISSOCK(info.st_mode)) return "a socket";
  return "a device";
}

}  // namespace

FolderLock::FolderLock(std::filesystem::path file) : file_(std::move(file)) {
  // Each pass that finds the file removed under it tries again; a handful is
  // more than any number of runs started together can need.
  constexpr int kTries = 100;
  for (int attempt = 0; attempt < kTries; ++attempt) {
    struct stat info {};
    // Whatever stands there is looked at before it is opened: a pipe would
    // hold the open, a link could lead anywhere.
    if (::lstat(file_.c_str(), &info) == 0) {
      reason_ = kind_in_the_way(info);
      if (!reason_.empty()) {
        state_ = State::kNotAFile;
        return;
      }
    }
    // Read-only is enough for flock, and works on a file another user made.
    int fd =
        sys::open(file_.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
      if (errno == ENOENT) continue;  // removed between the look and the open
      reason_ = std::strerror(errno);
      return;
    }
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
      // Replaced between the look and the open.
      sys::close(fd);
      continue;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      int error = errno;
      sys::close(fd);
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
    sys::close(fd);
  }
  reason_ = "the lock file keeps being replaced";
}

FolderLock::~FolderLock() {
  if (fd_ < 0) return;
  sys::unlink(file_.c_str());
  sys::close(fd_);
}

}  // namespace docbase
