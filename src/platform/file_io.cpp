/*
 * Carries out the failure policy declared in file_io.h over the system calls: open functions
 * return a descriptor or -1. Where the policy calls for it, a failure goes through file_failure,
 * which throws RunEnd with the errno text. Reads and writes retry on EINTR, writes loop until
 * every byte is out, and the stat helpers differ in whether links are followed.
 */
#include "platform/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/run_end.h"
#include "platform/system_calls.h"

namespace docbase {
namespace {

// ENOTDIR counts as absent too: it means a component of the path that should be a folder is not
// one.
bool is_absent(int error) {
  return error == ENOENT || error == ENOTDIR;
}

}  // namespace

void file_failure(std::string_view doing, std::string_view path, int error) {
  file_failure(doing, path, std::strerror(error));
}

void file_failure(std::string_view doing, std::string_view path, std::string_view reason) {
  std::string message = "cannot ";
  message.append(doing).append(" ").append(path).append(": ").append(reason);
  throw RunEnd(kExitFileFailed, std::move(message));
}

int try_open_for_reading(const std::filesystem::path& path) {
  // O_NONBLOCK keeps the open of a FIFO from waiting for a writer; errno is left for the caller.
  return sys::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
}

int open_for_reading(const std::filesystem::path& path) {
  int fd = try_open_for_reading(path);
  // A missing file yields -1 silently, so callers can read it as empty.
  if (fd < 0 && !is_absent(errno)) file_failure("read", path.native(), errno);
  return fd;
}

int try_open_for_writing(const std::filesystem::path& path) {
  // A link is never written through: it could lead outside the working folder.
  constexpr int kFlags = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW;
  int fd = sys::open(path.c_str(), kFlags, 0644);
  // Only permission errors, and ELOOP, which O_NOFOLLOW gives for a link, lead on to replacing the
  // entry; any other failure returns with its errno.
  if (fd >= 0 || (errno != EACCES && errno != EPERM && errno != ELOOP)) return fd;
  // Only a file or a link in the way is replaced; a folder stays refused.
  int error = errno;
  struct stat info {};
  if (::lstat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode) &&
      sys::unlink(path.c_str()) == 0) {
    // O_EXCL makes the reopen fail if something else took the name after the unlink.
    return sys::open(path.c_str(), kFlags | O_EXCL, 0644);
  }
  errno = error;
  return -1;
}

int open_for_writing(const std::filesystem::path& path) {
  int fd = try_open_for_writing(path);
  if (fd < 0) file_failure("create", path.native(), errno);
  return fd;
}

std::size_t read_some(int fd, char* data, std::size_t size, std::string_view path) {
  for (;;) {
    ssize_t got = sys::read(fd, data, size);
    // 0 means end of file; a short count is returned as it is, not topped up.
    if (got >= 0) return static_cast<std::size_t>(got);
    if (errno != EINTR) file_failure("read", path, errno);
  }
}

std::size_t read_some_at(int fd, char* data, std::size_t size, std::uint64_t offset,
                         std::string_view path) {
  for (;;) {
    ssize_t got = sys::pread(fd, data, size, static_cast<off_t>(offset));
    if (got >= 0) return static_cast<std::size_t>(got);
    if (errno != EINTR) file_failure("read", path, errno);
  }
}

void write_fully(int fd, std::string_view data, std::string_view path) {
  while (!data.empty()) {
    ssize_t put = sys::write(fd, data.data(), data.size());
    if (put < 0 && errno == EINTR) continue;
    // A write that puts no bytes while data is left is reported as ENOSPC.
    if (put <= 0) file_failure("write", path, put < 0 ? errno : ENOSPC);
    data.remove_prefix(static_cast<std::size_t>(put));
  }
}

void truncate_written(int fd, std::uint64_t size, std::string_view path) {
  if (sys::truncate_to(fd, static_cast<off_t>(size)) != 0) file_failure("write", path, errno);
}

void close_written(int fd, std::string_view path) {
  // After EINTR the descriptor is gone on Linux, and the data with it or not:
  // nothing tells, so it counts as written.
  if (sys::close(fd) != 0 && errno != EINTR) file_failure("write", path, errno);
}

void close_read(int fd) {
  sys::close(fd);
}

std::optional<std::uint64_t> size_of_file(const std::filesystem::path& path) {
  struct stat info {};
  // Only regular files have a size here; folders, devices and missing paths give nothing.
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  return static_cast<std::uint64_t>(info.st_size);
}

bool entry_exists(const std::filesystem::path& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}

bool is_folder(const std::filesystem::path& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool is_real_folder(const std::filesystem::path& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

FileKind kind_of(const std::filesystem::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return FileKind::kMissing;
  if (S_ISREG(info.st_mode)) return FileKind::kRegular;
  if (S_ISDIR(info.st_mode)) return FileKind::kFolder;
  return FileKind::kOther;
}

std::optional<std::string> unreadable_reason(const std::filesystem::path& path) {
  // AT_EACCESS checks with the effective ids, which are the ones an open would use.
  if (::faccessat(AT_FDCWD, path.c_str(), R_OK, AT_EACCESS) == 0) return std::nullopt;
  return std::string(std::strerror(errno));
}

}  // namespace docbase
