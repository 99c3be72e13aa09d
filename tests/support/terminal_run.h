#pragma once
#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

namespace docbase {

// The installed program run in folder on a pseudo-terminal of its own, as a
// user starts it from a terminal window: its output is read from the
// terminal, keys are typed into it, and its mode can be looked at.
class TerminalRun {
 public:
  explicit TerminalRun(const std::filesystem::path& folder);
  ~TerminalRun();  // kills the program if it still runs
  TerminalRun(const TerminalRun&) = delete;
  TerminalRun& operator=(const TerminalRun&) = delete;

  // Reads output until it holds text; false when the time runs out first.
  bool read_until(std::string_view text, std::chrono::milliseconds limit);
  // Reads output until text appears after the last text found this way, and
  // passes it: a run's repeated prompt lines are awaited one by one.
  bool read_past(std::string_view text, std::chrono::milliseconds limit);
  // Waits until the terminal's local modes satisfy want; false on time out.
  template <typename Want>
  bool wait_for_mode(Want want, std::chrono::milliseconds limit);
  termios mode() const;
  // Bytes typed at the keyboard (Ctrl-C is "\x03").
  void type(std::string_view keys) const;
  // Waits for the program to end: its exit status, or 128 + signal; -1 on time out.
  int wait(std::chrono::milliseconds limit);
  const std::string& output() const { return output_; }

 private:
  void read_available();
  int master_ = -1;
  pid_t child_ = -1;
  std::string output_;
  std::size_t passed_ = 0;
};

template <typename Want>
bool TerminalRun::wait_for_mode(Want want, std::chrono::milliseconds limit) {
  auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    if (want(mode())) return true;
    read_available();
  }
  return want(mode());
}

// Answers the prompts up to the destination address, each when it shows, as
// answer_session does; the run then indexes. False when a prompt did not show
// in time.
bool answer_until_indexing(TerminalRun& terminal, std::string_view address = {});

// Answers every prompt of a whole session, each when it shows, as a user
// types: one key per screen, the address and Enter, a key at the end. False
// when a prompt did not show in time.
bool answer_session(TerminalRun& terminal, std::string_view address = {});

}  // namespace docbase
