#include "platform/console.h"

#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace docbase {
namespace {

// The terminal state to restore; kept at namespace scope because a signal
// handler must reach it.
struct SavedTerminal {
  int fd = -1;
  termios mode{};
  volatile sig_atomic_t saved = 0;
};
SavedTerminal saved_terminal;

// Back to the line's start and clear it.
constexpr std::string_view kEraseLine = "\r\033[K";

// The stream a live progress line stands on while one shows, else -1: a
// signal that ends the run takes the line away, so that the shell's prompt
// does not start behind it.
volatile sig_atomic_t live_line_fd = -1;

// Only async-signal-safe calls: write, tcsetattr, signal, raise. Re-raised
// with the default action, the run still ends as killed by the signal.
void end_by_signal(int signal_number) {
  int fd = live_line_fd;
  if (fd >= 0) {
    ssize_t written = ::write(fd, kEraseLine.data(), kEraseLine.size());
    static_cast<void>(written);  // nothing more can be done about a failed erase
  }
  restore_terminal_mode();
  ::signal(signal_number, SIG_DFL);
  ::raise(signal_number);
}

// Once, when the console first changes the terminal: its mode or a live
// line. A signal the run was started to ignore (nohup) stays ignored.
void handle_ending_signals() {
  static bool handled = false;
  if (handled) return;
  handled = true;
  for (int signal_number : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
    struct sigaction current {};
    if (::sigaction(signal_number, nullptr, &current) == 0 && current.sa_handler == SIG_IGN)
      continue;
    ::signal(signal_number, end_by_signal);
  }
}

void restore_at_exit() {
  restore_terminal_mode();
}

// A clock read in a few nanoseconds, fine enough for a line redrawn five
// times a second.
long long coarse_nanoseconds() {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
  return static_cast<long long>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

int columns_of(int fd) {
  winsize size{};
  if (::ioctl(fd, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
  return 80;
}

}  // namespace

void restore_terminal_mode() {
  if (saved_terminal.saved) {
    ::tcsetattr(saved_terminal.fd, TCSANOW, &saved_terminal.mode);
    saved_terminal.saved = 0;
  }
}

Console::Console(int in_fd, std::FILE* out, std::FILE* err)
    : in_fd_(in_fd), out_(out), err_(err), progress_wanted_(::isatty(::fileno(err)) != 0) {}

Console::~Console() {
  end_progress();
  flush();
  if (raw_mode_) restore_terminal_mode();
}

void Console::print(std::string_view text) {
  // An empty view may carry no buffer at all, which fwrite must not be given.
  if (text.empty()) return;
  end_progress();
  std::fwrite(text.data(), 1, text.size(), out_);
  at_line_start_ = text.back() == '\n';
}

void Console::print_line(std::string_view text) {
  print(text);
  end_progress();
  std::fputc('\n', out_);
  at_line_start_ = true;
}

void Console::show_progress(std::string_view what, long long done, long long total,
                            std::string_view items) {
  if (!progress_wanted_) return;
  long long now = coarse_nanoseconds();
  bool fresh = what != progress_what_;
  if (!fresh && now < progress_next_) return;
  // A line of the output still open (a prompt) would be overwritten.
  if (!at_line_start_) return;
  if (fresh) {
    progress_what_ = what;
    progress_began_ = now;
  }
  progress_next_ = now + kProgressInterval;
  std::string line(kEraseLine);
  line += what;
  if (total > 0) {
    line += ": " + std::to_string(done) + " of " + std::to_string(total);
    if (!items.empty()) (line += ' ') += items;
  }
  line += " (" + std::to_string((now - progress_began_) / 1'000'000'000) + " s)";
  // A line longer than the terminal would wrap, and the erasing would miss its start.
  auto longest = kEraseLine.size() + static_cast<std::size_t>(columns_of(::fileno(err_)) - 1);
  if (line.size() > longest) line.resize(longest);
  std::fflush(out_);
  handle_ending_signals();
  // Marked before it is drawn: a signal in between erases an empty line.
  live_line_fd = ::fileno(err_);
  std::fwrite(line.data(), 1, line.size(), err_);
  std::fflush(err_);
  progress_shown_ = true;
}

void Console::end_progress() {
  if (!progress_shown_) return;
  progress_shown_ = false;
  std::fwrite(kEraseLine.data(), 1, kEraseLine.size(), err_);
  std::fflush(err_);
  live_line_fd = -1;
}

void Console::error(std::string_view text) {
  end_progress();
  std::fflush(out_);
  if (!text.empty()) std::fwrite(text.data(), 1, text.size(), err_);
  std::fputc('\n', err_);
  std::fflush(err_);
}

void Console::clear_screen() {
  end_progress();
  // Only a terminal can be cleared; a log or pipe keeps its lines.
  if (::isatty(::fileno(out_))) {
    print("\033[2J\033[H");
    at_line_start_ = true;  // the cursor stands at the top left
  }
  flush();
}

void Console::flush() {
  std::fflush(out_);
  std::fflush(err_);
}

bool Console::output_failed() {
  return std::fflush(out_) != 0 || std::ferror(out_) != 0;
}

void Console::enter_raw_mode() {
  if (raw_mode_ || !::isatty(in_fd_)) return;
  termios mode{};
  if (::tcgetattr(in_fd_, &mode) != 0) return;
  if (!saved_terminal.saved) {
    saved_terminal.fd = in_fd_;
    saved_terminal.mode = mode;
    saved_terminal.saved = 1;
    handle_ending_signals();
    std::atexit(restore_at_exit);
  }
  mode.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
  mode.c_cc[VMIN] = 0;
  mode.c_cc[VTIME] = 0;
  ::tcsetattr(in_fd_, TCSANOW, &mode);
  raw_mode_ = true;
}

KeyPoll Console::poll_key() {
  flush();
  if (input_ended_) return {KeyPoll::Kind::kEnd, 0};
  enter_raw_mode();
  pollfd ready{in_fd_, POLLIN, 0};
  int polled = ::poll(&ready, 1, 0);
  if (polled < 0 && errno != EINTR) return end_input(errno);
  if (polled <= 0) return {};
  char key = 0;
  ssize_t got = ::read(in_fd_, &key, 1);
  if (got == 1) return {KeyPoll::Kind::kKey, key};
  if (got == 0 && !::isatty(in_fd_)) return end_input(0);
  // An input that cannot be read (a folder, a file open for writing only)
  // never gives a key: waiting for one would wait for ever.
  if (got < 0 && errno != EAGAIN && errno != EINTR) return end_input(errno);
  return {};
}

KeyPoll Console::end_input(int error) {
  input_ended_ = true;
  if (error != 0) input_problem_ = std::strerror(error);
  return {KeyPoll::Kind::kEnd, 0};
}

std::string Console::read_line(std::string_view prompt) {
  if (raw_mode_) {
    restore_terminal_mode();
    raw_mode_ = false;
  }
  // The choice prompts take one key without Enter: an Enter typed after the
  // key, or anything typed before this prompt shows, would answer it unseen.
  // Discarded before the prompt shows, so that nothing typed at it is lost.
  // A pipe or file holds the answers on purpose and keeps them.
  if (::isatty(in_fd_)) ::tcflush(in_fd_, TCIFLUSH);
  print(prompt);
  print("? ");
  flush();
  std::string line;
  if (input_ended_) return line;
  char byte = 0;
  for (;;) {
    ssize_t got = ::read(in_fd_, &byte, 1);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      end_input(errno);
      break;
    }
    if (got == 0) {
      if (!::isatty(in_fd_)) input_ended_ = true;
      break;
    }
    if (byte == '\n') break;
    line.push_back(byte);
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  // The typed line ended with its Enter.
  at_line_start_ = true;
  return line;
}

int Console::width() const {
  winsize size{};
  if (::isatty(::fileno(out_)) && ::ioctl(::fileno(out_), TIOCGWINSZ, &size) == 0 &&
      size.ws_col > 0) {
    return size.ws_col;
  }
  return 80;
}

void Console::pause_between_polls() const {
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

}  // namespace docbase
