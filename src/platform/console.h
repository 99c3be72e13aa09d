#pragma once
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace docbase {

// What one poll of the keyboard gives.
struct KeyPoll {
  enum class Kind { kNone, kKey, kEnd };
  Kind kind = Kind::kNone;
  char key = 0;
};

// The program's console: output and error streams, key polls and typed lines.
// Output is buffered and flushed before every poll, prompt and command.
class Console {
 public:
  // in_fd is read for keys and lines; out and err receive the text.
  Console(int in_fd, std::FILE* out, std::FILE* err);
  ~Console();
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  void print(std::string_view text);
  void print_line(std::string_view text = {});
  void error(std::string_view text);
  void clear_screen();
  void flush();
  // True when what was printed on the output stream could not all be written.
  bool output_failed();

  // One key pressed since the last poll, nothing, or the end of input (also
  // when the input cannot be read). Never blocks.
  KeyPoll poll_key();
  // Why the input could not be read, when it could not; empty when it just ended.
  const std::string& input_problem() const { return input_problem_; }
  // Prints the prompt and "? ", reads one line; at end of input the line is
  // empty. On a terminal, keys typed before the prompt showed are discarded.
  std::string read_line(std::string_view prompt);

  // A live progress line for a long phase: what is being done, done of total
  // items (when total > 0; items names them, as "pages") and the time since
  // this `what` began, rewritten in place
  // on the error stream. Only when the error stream is a terminal: a pipe or a
  // log never sees it. Erased before anything else is printed or asked, so
  // the transcript stays as it is. The same `what` is drawn again at most
  // every kProgressInterval, so that a call per record costs next to nothing;
  // a new one is drawn at once. A signal that ends the run erases it too.
  void show_progress(std::string_view what, long long done = 0, long long total = 0,
                     std::string_view items = {});
  // Takes the progress line away, if one shows.
  void end_progress();

  // Columns of the output terminal; 80 when it is not a terminal.
  int width() const;
  // Sleep between polls, so that waiting does not spin.
  void pause_between_polls() const;

 private:
  int in_fd_;
  std::FILE* out_;
  std::FILE* err_;
  bool raw_mode_ = false;
  bool input_ended_ = false;
  std::string input_problem_;
  void enter_raw_mode();
  KeyPoll end_input(int error);

  // The progress line.
  static constexpr long long kProgressInterval = 200'000'000;  // nanoseconds
  bool progress_wanted_ = false;                               // the error stream is a terminal
  bool progress_shown_ = false;
  bool at_line_start_ = true;  // of the output, where a progress line may stand
  std::string progress_what_;
  long long progress_began_ = 0;  // nanoseconds of a coarse clock
  long long progress_next_ = 0;
};

// Restores the terminal's mode if a console changed it; safe in signal handlers.
void restore_terminal_mode();

}  // namespace docbase
