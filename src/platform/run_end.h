#pragma once
#include <string>
#include <utility>

namespace docbase {

// Exit statuses of the program; the README lists them for users.
enum ExitStatus : int {
  kExitCompleted = 0,      // a completed run, or an end the user chose
  kExitCannotGoOn = 1,     // no target site, a failed tool check, no input, a missing folder
  kExitSortFailed = 2,     // the external sort found its output out of order or ran out of files
  kExitFileFailed = 3,     // a file could not be read, created, written, copied, moved or removed
  kExitInputEnded = 4,     // standard input ended, or cannot be read, where a choice was required
  kExitOutOfMemory = 5,    // the system gave the run no more memory
  kExitInternalFault = 6,  // a fault of the program itself
};

// Thrown to end the run, early or failed; main is the only place that
// catches it, prints its message (when there is one) on the error stream and
// ends the process with its status. Everything the run wrote so far stays
// where it is.
struct RunEnd {
  RunEnd() = default;
  explicit RunEnd(int status_in, std::string message_in = {})
      : status(status_in), message(std::move(message_in)) {}
  int status = kExitCompleted;
  std::string message;
};

}  // namespace docbase
