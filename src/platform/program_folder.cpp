#include "platform/program_folder.h"

#include <sys/stat.h>

#include <string>
#include <system_error>

namespace docbase {
namespace {

constexpr const char* kRunningProgram = "/proc/self/exe";

bool same_file(const char* a, const char* b) {
  struct stat first {};
  struct stat second {};
  return ::stat(a, &first) == 0 && ::stat(b, &second) == 0 && first.st_dev == second.st_dev &&
         first.st_ino == second.st_ino;
}

}  // namespace

std::filesystem::path program_folder(std::string_view argv0) {
  std::error_code error;
  std::filesystem::path real = std::filesystem::read_symlink(kRunningProgram, error);
  if (error) return {};
  // A name with a slash was taken as a path from the folder the program
  // started in, which is still the current one; a bare name came from PATH.
  std::string started(argv0);
  if (started.find('/') != std::string::npos && same_file(started.c_str(), kRunningProgram)) {
    std::filesystem::path file = std::filesystem::absolute(started, error);
    if (!error) return file.lexically_normal().parent_path();
  }
  return real.parent_path();
}

bool same_folder(const std::filesystem::path& a, const std::filesystem::path& b) {
  return same_file(a.c_str(), b.c_str());
}

}  // namespace docbase
