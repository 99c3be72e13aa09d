#pragma once
#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace docbase {

// What one run of the built program left.
struct ProgramResult {
  int status = -1;  // exit status, or 128 + signal
  std::string out;
  std::string err;
};

// A whole session's answers: the three start screens, the confirmation and no
// destination address.
inline constexpr std::string_view kSessionKeys = "1111\n\n";

// The bundled sample texts: how many there are, and a copy of them into
// folder/txt_in (made when missing).
inline constexpr std::size_t kSampleCount = 3;
void add_samples(const std::filesystem::path& folder);

// Puts the built program into folder under its program name, as users install it.
void install_program(const std::filesystem::path& folder);

// What a run may be given beyond its input: limits set in the child before
// the program starts, another user, a kill part-way.
struct RunOptions {
  std::optional<std::uint64_t> file_size_limit;  // bytes (RLIMIT_FSIZE)
  std::optional<std::uint64_t> open_file_limit;  // descriptors (RLIMIT_NOFILE)
  // Runs as this user id, with the same group id and no other groups (needs root).
  std::optional<uid_t> user;
  // When set: SIGKILL as soon as standard output holds this text. The
  // program goes on a little while the output is watched, as after a real kill.
  std::string kill_when_out_holds;
  // When set: SIGKILL once the run has taken this long, so that a run that
  // hangs fails its test instead of holding it.
  std::optional<std::chrono::milliseconds> time_limit;
  // The program as the command line names it; "./" and the program name when empty.
  std::string program;
  // Bytes of address space (RLIMIT_AS).
  std::optional<std::uint64_t> memory_limit;
  // Standard input opened from this path with these open flags, in place of
  // the given input (a folder, a file open for writing only).
  std::optional<std::filesystem::path> input_path;
  int input_flags = 0;
  // Runs in a mount namespace of its own with an empty /proc, as in a
  // container without it (needs root).
  bool without_proc = false;
};

// Whether this process may make mounts (root with the right to mount), which
// the tests of file systems of their own need.
bool can_mount();

// Runs the installed program in folder with the given bytes as standard input
// (a file, so the program sees the end of input after them).
ProgramResult run_program(const std::filesystem::path& folder, std::string_view input);
ProgramResult run_program(const std::filesystem::path& folder, std::string_view input,
                          const RunOptions& options);

// The user id an unprivileged run can take when the tests run as root
// ("nobody"); nothing when they do not, as permissions then bind already.
std::optional<uid_t> unprivileged_user();

// The bytes of every regular file below folder, keyed by relative path, for
// comparing folders.
std::string describe_tree(const std::filesystem::path& folder);

}  // namespace docbase
