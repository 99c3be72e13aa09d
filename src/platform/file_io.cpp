#include "platform/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace docbase {

WriteError::WriteError(std::string file, std::string reason)
    : std::runtime_error("cannot write " + file + ": " + reason),
      file_(std::move(file)),
      reason_(std::move(reason)) {}

int open_for_reading(const std::filesystem::path& path) {
  if (path.empty()) return -1;
  return ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
}

int open_for_writing(const std::filesystem::path& path, bool append) {
  if (path.empty()) return -1;
  int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (append ? O_APPEND : O_TRUNC);
  return ::open(path.c_str(), flags, 0644);
}

void write_fully(int fd, std::string_view data, const std::string& name) {
  while (!data.empty()) {
    ssize_t put = ::write(fd, data.data(), data.size());
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0)
      throw WriteError(name, put < 0 ? std::strerror(errno) : "nothing could be written");
    data.remove_prefix(static_cast<std::size_t>(put));
  }
}

void close_written(int fd, const std::string& name) {
  // After EINTR the descriptor is gone on Linux, and the data with it or not:
  // nothing tells, so it counts as written.
  if (::close(fd) != 0 && errno != EINTR) throw WriteError(name, std::strerror(errno));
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
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::string(std::strerror(errno));
  ::close(fd);
  return std::nullopt;
}

void remove_entry(const std::filesystem::path& path) {
  // remove_all takes a link away as a link and never enters it.
  std::error_code error;
  std::filesystem::remove_all(path, error);
}

}  // namespace docbase
