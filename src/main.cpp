#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "app/build_constants.h"
#include "app/run_sequence.h"
#include "app/start_up.h"
#include "core/exit_status.h"
#include "core/run_state.h"
#include "platform/console.h"
#include "platform/folder_access.h"
#include "platform/folder_lock.h"
#include "platform/program_folder.h"
#include "platform/record_file.h"
#include "platform/shell.h"

int main(int /*argc*/, char** argv) {
  using namespace docbase;
  // A file size limit must fail the write, not kill the process unannounced.
  std::signal(SIGXFSZ, SIG_IGN);
  std::error_code error;
  std::filesystem::path root = std::filesystem::current_path(error);
  if (error) {
    std::fprintf(stderr, "The working folder cannot be read: %s\n", error.message().c_str());
    return kExitCannotGoOn;
  }
  // The work files go to the current folder, beside the program that the tool
  // checks look for: started from elsewhere it would overwrite files of that
  // folder and then fail for a reason the user cannot see.
  std::filesystem::path own = program_folder(argv[0] != nullptr ? argv[0] : "");
  if (!own.empty() && !same_folder(own, root)) {
    std::fprintf(stderr, "This program works only in its own folder (%s): start it there.\n",
                 own.c_str());
    return kExitCannotGoOn;
  }
  // Two runs in one folder delete each other's work files; the second ends
  // here, before it writes anything.
  FolderLock lock(root / ".docbase.lock");
  if (lock.state() == FolderLock::State::kBusy) {
    std::fprintf(stderr,
                 "Another run is using this folder (%s): wait for it to end, or end it, then "
                 "start again.\n",
                 root.c_str());
    return kExitCannotGoOn;
  }
  if (lock.state() == FolderLock::State::kFailed) {
    std::fprintf(stderr, "The working folder %s cannot be written: %s\n", root.c_str(),
                 lock.reason().c_str());
    return kExitCannotGoOn;
  }
  // Without it every work file would be lost unseen and the run would end
  // with a message that has nothing to do with the cause.
  if (auto reason = unwritable_reason(root)) {
    std::fprintf(stderr, "The working folder %s cannot be written: %s\n", root.c_str(),
                 reason->c_str());
    return kExitCannotGoOn;
  }
  Console console(STDIN_FILENO, stdout, stderr);
  Shell shell(root, console);
  RunState run(console, shell);
  run.module_name = build_module_name();
  run.program_name = program_name_of(run.module_name);
  run.program_path = argv[0] != nullptr ? argv[0] : "";
  try {
    run_sequence(run);
  } catch (const RunEnd& end) {
    console.flush();
    return end.status;
  } catch (const WriteError& failure) {
    console.flush();
    console.error(failure.what());
    return kExitWriteFailed;
  }
  console.flush();
  return kExitCompleted;
}
