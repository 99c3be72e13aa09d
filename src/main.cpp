#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <new>
#include <string>

#include "app/build_constants.h"
#include "app/run_sequence.h"
#include "app/start_up.h"
#include "core/run_state.h"
#include "platform/console.h"
#include "platform/folder_access.h"
#include "platform/folder_lock.h"
#include "platform/program_folder.h"
#include "platform/run_end.h"
#include "platform/working_folder.h"

namespace docbase {
namespace {

// The work files go to the current folder, beside the program that the tool
// checks look for: started from elsewhere it would overwrite files of that
// folder and then fail for a reason the user cannot see.
void check_own_folder(const std::filesystem::path& root) {
  std::filesystem::path own = program_folder();
  if (own.empty()) {
    throw RunEnd(kExitCannotGoOn,
                 "This program cannot tell which folder it was started from, and works only in "
                 "its own: start it there, as ./ and its name.");
  }
  if (!same_folder(own, root)) {
    throw RunEnd(kExitCannotGoOn, "This program works only in its own folder (" + own.string() +
                                      "): start it there.");
  }
}

// Two runs in one folder delete each other's work files; the second ends
// here, before it writes anything.
void check_lock(const FolderLock& lock, const std::filesystem::path& root) {
  switch (lock.state()) {
    case FolderLock::State::kHeld:
      return;
    case FolderLock::State::kBusy:
      throw RunEnd(kExitCannotGoOn, "Another run is using this folder (" + root.string() +
                                        "): wait for it to end, or end it, then start again.");
    case FolderLock::State::kNotAFile:
      throw RunEnd(kExitCannotGoOn, "The lock file .docbase.lock in the working folder " +
                                        root.string() + " is " + lock.reason() +
                                        ", not a file: remove it, then start again.");
    case FolderLock::State::kFailed:
      throw RunEnd(kExitCannotGoOn,
                   "The working folder " + root.string() + " cannot be written: " + lock.reason());
  }
}

void run(Console& console, char** argv) {
  std::filesystem::path root = current_folder();
  check_own_folder(root);
  FolderLock lock(root / ".docbase.lock");
  check_lock(lock, root);
  // Without it every work file would be lost and the run would end with a
  // message that has nothing to do with the cause.
  if (auto reason = unwritable_reason(root)) {
    throw RunEnd(kExitCannotGoOn,
                 "The working folder " + root.string() + " cannot be written: " + *reason);
  }
  WorkingFolder folder(root);
  RunState state(console, folder);
  state.module_name = build_module_name();
  state.program_name = program_name_of(state.module_name);
  state.program_path = argv[0] != nullptr ? argv[0] : "";
  run_sequence(state);
}

// Said without asking for memory, which has run out.
void say_out_of_memory() {
  static constexpr char kMessage[] =
      "The run ran out of memory: the system gave it no more. Free some memory, or raise the "
      "limit (ulimit -v), then start again.\n";
  std::fflush(stdout);
  [[maybe_unused]] ssize_t written = ::write(STDERR_FILENO, kMessage, sizeof kMessage - 1);
}

}  // namespace
}  // namespace docbase

// Every end of a run comes here: a normal end returns, an early end or a
// failure throws RunEnd with its status and message.
int main(int /*argc*/, char** argv) {
  using namespace docbase;
  // A file size limit must fail the write, not kill the process unannounced.
  std::signal(SIGXFSZ, SIG_IGN);
  Console console(STDIN_FILENO, stdout, stderr);
  try {
    run(console, argv);
  } catch (const RunEnd& end) {
    console.end_progress();
    if (!end.message.empty()) console.error(end.message);
    console.flush();
    return end.status;
  } catch (const std::bad_alloc&) {
    say_out_of_memory();
    return kExitOutOfMemory;
  } catch (const std::exception& fault) {
    console.error(std::string("The run stopped on a fault of the program: ") + fault.what() +
                  ". Please report it.");
    return kExitInternalFault;
  }
  console.flush();
  // The transcript is part of what the run delivers.
  if (console.output_failed()) {
    console.error("The run's output could not be written in full to standard output.");
    return kExitFileFailed;
  }
  return kExitCompleted;
}
