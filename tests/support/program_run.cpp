/*
 * Runs the built program as a child process for tests and reads back what it left. run_program
 * first writes the input bytes to a temporary file and forks. The child redirects its three
 * standard streams to files, then optionally hides /proc, changes user, enters the folder and sets
 * its limits before exec. The parent waits, watching the output when asked to kill part-way, and
 * returns status, output and errors. add_samples and install_program prepare the folder
 * beforehand, and can_mount and unprivileged_user tell tests which options this process can use.
 */
#include "support/program_run.h"

#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "support/temp_folder.h"

namespace docbase {

#if defined(DOCBASE_PROGRAM) && defined(DOCBASE_PROGRAM_NAME)
void add_samples(const std::filesystem::path& folder) {
  // Only .txt files at the top of the samples folder, two levels above the fixtures, are copied;
  // copy_file without an overwrite option reports an error if a file of that name is already in
  // txt_in.
  const std::filesystem::path samples =
      std::filesystem::path(DOCBASE_FIXTURES) / ".." / ".." / "samples";
  std::filesystem::create_directories(folder / "txt_in");
  for (const auto& entry : std::filesystem::directory_iterator(samples)) {
    if (entry.path().extension() == ".txt")
      std::filesystem::copy_file(entry.path(), folder / "txt_in" / entry.path().filename());
  }
}

void install_program(const std::filesystem::path& folder) {
  std::filesystem::copy_file(DOCBASE_PROGRAM, folder / DOCBASE_PROGRAM_NAME,
                             std::filesystem::copy_options::overwrite_existing);
}

namespace {

bool set_limit(int resource, std::optional<std::uint64_t> value) {
  if (!value) return true;
  // Soft and hard limit both take the value, so the program cannot raise it again.
  rlimit limit{static_cast<rlim_t>(*value), static_cast<rlim_t>(*value)};
  return ::setrlimit(resource, &limit) == 0;
}

bool become(std::optional<uid_t> user) {
  if (!user) return true;
  // Groups and group id change before the user id, because once the user id is no longer root the
  // process may not change them; the group id reuses the user id.
  return ::setgroups(0, nullptr) == 0 && ::setgid(*user) == 0 && ::setuid(*user) == 0;
}

// An empty /proc in a mount namespace of the process's own.
bool hide_proc() {
  // Making / recursively private keeps the tmpfs mounted over /proc from propagating to the
  // parent's mount namespace.
  return ::unshare(CLONE_NEWNS) == 0 &&
         ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
         ::mount("none", "/proc", "tmpfs", 0, "size=4k") == 0;
}

// Waits for the child; with a kill text or a time limit, watches it meanwhile.
int wait_for(pid_t child, const std::filesystem::path& out, const RunOptions& options) {
  int wait_status = 0;
  if (options.kill_when_out_holds.empty() && !options.time_limit) {
    ::waitpid(child, &wait_status, 0);
    return wait_status;
  }
  // Without a time limit the deadline lies 24 hours ahead, so in practice only the kill text ends
  // the run early.
  auto end = std::chrono::steady_clock::now() + options.time_limit.value_or(std::chrono::hours(24));
  bool killed = false;
  // Polls every millisecond, rereading the whole output file each time; after the single SIGKILL
  // it keeps polling until the child is reaped.
  while (::waitpid(child, &wait_status, WNOHANG) == 0) {
    bool holds = !options.kill_when_out_holds.empty() &&
                 read_file(out).find(options.kill_when_out_holds) != std::string::npos;
    if (!killed && (holds || std::chrono::steady_clock::now() >= end)) {
      ::kill(child, SIGKILL);
      killed = true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return wait_status;
}

}  // namespace

ProgramResult run_program(const std::filesystem::path& folder, std::string_view input) {
  return run_program(folder, input, RunOptions());
}

ProgramResult run_program(const std::filesystem::path& folder, std::string_view input,
                          const RunOptions& options) {
  TempFolder io("docbase_io");
  {
    // The stream closes at the end of this block, so every input byte is on disk before the child
    // opens the file.
    std::ofstream in(io.path() / "in", std::ios::binary);
    in.write(input.data(), static_cast<std::streamsize>(input.size()));
  }
  std::string program =
      options.program.empty() ? std::string("./") + DOCBASE_PROGRAM_NAME : options.program;
  pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("fork failed");
  // In the child, a failure before exec exits with 126 and a failed exec with 127, so tests can
  // tell the two apart; _exit skips exit handlers and stdio buffers inherited through fork.
  if (child == 0) {
    int in = options.input_path ? ::open(options.input_path->c_str(), options.input_flags)
                                : ::open((io.path() / "in").c_str(), O_RDONLY);
    int out = ::open((io.path() / "out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int err = ::open((io.path() / "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0 || err < 0) ::_exit(126);
    ::dup2(in, 0);
    ::dup2(out, 1);
    ::dup2(err, 2);
    ::close(in);
    ::close(out);
    ::close(err);
    // Order matters: /proc is hidden while still root, the user changes next, chdir follows so the
    // folder must be reachable as that user, and limits come last so they do not bind the setup.
    if (options.without_proc && !hide_proc()) ::_exit(126);
    if (!become(options.user) || ::chdir(folder.c_str()) != 0) ::_exit(126);
    if (!set_limit(RLIMIT_FSIZE, options.file_size_limit) ||
        !set_limit(RLIMIT_NOFILE, options.open_file_limit) ||
        !set_limit(RLIMIT_AS, options.memory_limit)) {
      ::_exit(126);
    }
    ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int wait_status = wait_for(child, io.path() / "out", options);
  ProgramResult result;
  // A killed child reports 128 plus the signal, for example 137 after SIGKILL.
  result.status = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : 128 + WTERMSIG(wait_status);
  result.out = read_file(io.path() / "out");
  result.err = read_file(io.path() / "err");
  return result;
}
#endif

bool can_mount() {
  if (::geteuid() != 0) return false;
  pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) ::_exit(::unshare(CLONE_NEWNS) == 0 ? 0 : 1);
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::optional<uid_t> unprivileged_user() {
  constexpr uid_t kNobody = 65534;
  if (::geteuid() != 0) return std::nullopt;
  return kNobody;
}

std::string describe_tree(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  // Sorting by full path makes the text independent of iteration order; a file a/x.txt holding hi
  // adds "== a/x.txt" and "hi", each followed by a line break.
  std::sort(files.begin(), files.end());
  std::string description;
  for (const auto& file : files) {
    description += "== " + std::filesystem::relative(file, folder).string() + "\n";
    description += read_file(file) + "\n";
  }
  return description;
}

}  // namespace docbase
