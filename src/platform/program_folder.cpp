#include "platform/program_folder.h"

#include <sys/auxv.h>
#include <sys/stat.h>

#include <string>
#include <system_error>

#include "platform/run_end.h"

namespace docbase {
namespace {

bool same_file(const char* a, const char* b) {
  struct stat first {};
  struct stat second {};
  return ::stat(a, &first) == 0 && ::stat(b, &second) == 0 && first.st_dev == second.st_dev &&
         first.st_ino == second.st_ino;
}

}  // namespace

std::filesystem::path program_folder() {
  // The kernel keeps the path it was given to start the program; it needs
  // no /proc, which some containers lack.
  // The auxiliary vector hands the path over as an address.
  // NOLINTNEXTLINE(performance-no-int-to-ptr)
  const auto* started = reinterpret_cast<const char*>(::getauxval(AT_EXECFN));
  std::error_code error;
  std::filesystem::path running = std::filesystem::read_symlink("/proc/self/exe", error);
  return program_folder(started != nullptr ? started : "",
                        error ? std::filesystem::path() : running);
}

std::filesystem::path program_folder(std::string_view started_as,
                                     const std::filesystem::path& running_file) {
  std::error_code error;
  // A relative path was taken from the folder the program started in, which
  // is still the current one.
  std::string started(started_as);
  bool started_is_running =
      running_file.empty() || same_file(started.c_str(), running_file.c_str());
  if (!started.empty() && started_is_running) {
    std::filesystem::path file = std::filesystem::absolute(started, error);
    if (!error) return file.lexically_normal().parent_path();
  }
  return running_file.empty() ? std::filesystem::path() : running_file.parent_path();
}

std::filesystem::path current_folder() {
  std::error_code error;
  std::filesystem::path root = std::filesystem::current_path(error);
  if (error) throw RunEnd(kExitCannotGoOn, "The working folder cannot be read: " + error.message());
  return root;
}

bool same_folder(const std::filesystem::path& a, const std::filesystem::path& b) {
  return same_file(a.c_str(), b.c_str());
}

}  // namespace docbase
