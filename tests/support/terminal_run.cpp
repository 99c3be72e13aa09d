/*
 * Runs the program on a pseudo-terminal of its own and drives it as a user would. Output read from
 * the master side accumulates in output_, and keys written there reach the program as typed input.
 * The waiting methods read in steps of at most 5 ms until their text, mode or exit appears or the
 * deadline passes. read_past keeps a cursor after its last match, so the answer helpers can step
 * through repeated prompts screen by screen.
 */
#include "support/terminal_run.h"

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>

namespace docbase {

#if defined(DOCBASE_PROGRAM_NAME)
TerminalRun::TerminalRun(const std::filesystem::path& folder) {
  std::string program = std::string("./") + DOCBASE_PROGRAM_NAME;
  child_ = ::forkpty(&master_, nullptr, nullptr, nullptr);
  if (child_ < 0) throw std::runtime_error("forkpty failed");
  if (child_ == 0) {
    // Exit codes 126 and 127 tell a failed chdir apart from a failed exec in the status that wait
    // returns.
    if (::chdir(folder.c_str()) != 0) ::_exit(126);
    ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
}
#endif

TerminalRun::~TerminalRun() {
  if (child_ > 0) {
    ::kill(child_, SIGKILL);
    ::waitpid(child_, nullptr, 0);
  }
  if (master_ >= 0) ::close(master_);
}

void TerminalRun::read_available() {
  pollfd ready{master_, POLLIN, 0};
  // Waits at most 5 ms; with nothing to read it returns, so the callers' loops can check their
  // deadlines.
  if (::poll(&ready, 1, 5) <= 0) return;
  char buffer[4096];
  ssize_t got = ::read(master_, buffer, sizeof buffer);
  if (got > 0) output_.append(buffer, static_cast<std::size_t>(got));
}

bool TerminalRun::read_until(std::string_view text, std::chrono::milliseconds limit) {
  auto end = std::chrono::steady_clock::now() + limit;
  while (output_.find(text) == std::string::npos) {
    if (std::chrono::steady_clock::now() >= end) return false;
    read_available();
  }
  return true;
}

bool TerminalRun::read_past(std::string_view text, std::chrono::milliseconds limit) {
  auto end = std::chrono::steady_clock::now() + limit;
  for (;;) {
    std::size_t at = output_.find(text, passed_);
    if (at != std::string::npos) {
      // Moving passed_ past the match means the next call finds only a later occurrence: two
      // identical "<2> end" screens need two calls.
      passed_ = at + text.size();
      return true;
    }
    if (std::chrono::steady_clock::now() >= end) return false;
    read_available();
  }
}

termios TerminalRun::mode() const {
  termios mode{};
  ::tcgetattr(master_, &mode);
  return mode;
}

void TerminalRun::type(std::string_view keys) const {
  if (::write(master_, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size()))
    throw std::runtime_error("typing into the terminal failed");
}

int TerminalRun::wait(std::chrono::milliseconds limit) {
  auto end = std::chrono::steady_clock::now() + limit;
  int status = 0;
  // Output is still read while waiting, so it keeps collecting in output_ until the program ends.
  while (::waitpid(child_, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() >= end) return -1;
    read_available();
  }
  // The child has been reaped, so the destructor must not kill it or wait for it again.
  child_ = -1;
  // A program ended by a signal maps to 128 plus the signal number: SIGKILL, which is 9, gives
  // 137.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

bool answer_until_indexing(TerminalRun& terminal, std::string_view address) {
  using namespace std::chrono_literals;
  // Each of these three screens is answered with the key 1 once its last line has shown.
  for (const char* screen : {"<2> no, end", "<2> end", "<2> end"}) {
    if (!terminal.read_past(screen, 20s)) return false;
    terminal.type("1");
  }
  if (!terminal.read_past("number of files =", 20s) || !terminal.read_past("<2> end", 20s))
    return false;
  terminal.type("1");
  if (!terminal.read_past("(example: www.example.com) = ? ", 20s)) return false;
  // The address is typed with Enter; an empty address sends Enter alone.
  terminal.type(std::string(address) + "\n");
  return true;
}

bool answer_session(TerminalRun& terminal, std::string_view address) {
  using namespace std::chrono_literals;
  if (!answer_until_indexing(terminal, address)) return false;
  if (!terminal.read_past("any key to continue and end", 120s)) return false;
  terminal.type("x");
  return true;
}

}  // namespace docbase
