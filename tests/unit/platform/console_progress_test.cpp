// The progress line of the console, on a pseudo-terminal as a user sees it
// and on a stream that is none.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "platform/console.h"

namespace docbase {
namespace {

constexpr std::string_view kErase = "\r\033[K";

// A console whose output and error streams both go to one pseudo-terminal,
// as in a terminal window; what the terminal shows is read back raw.
class TerminalConsole {
 public:
  TerminalConsole() {
    termios mode{};
    ::cfmakeraw(&mode);  // no line-end translation: the bytes as written
    if (::openpty(&master_, &slave_, nullptr, &mode, nullptr) != 0) ADD_FAILURE() << "openpty";
    out_ = ::fdopen(::dup(slave_), "w");
    err_ = ::fdopen(::dup(slave_), "w");
    ::setvbuf(err_, nullptr, _IONBF, 0);
    console_ = std::make_unique<Console>(slave_, out_, err_);
  }
  ~TerminalConsole() {
    console_.reset();
    std::fclose(out_);
    std::fclose(err_);
    ::close(slave_);
    ::close(master_);
  }
  Console& console() { return *console_; }
  // Everything the terminal received so far.
  std::string shown() {
    console_->flush();
    char buffer[4096];
    pollfd ready{master_, POLLIN, 0};
    while (::poll(&ready, 1, 50) > 0) {
      ssize_t got = ::read(master_, buffer, sizeof buffer);
      if (got <= 0) break;
      shown_.append(buffer, static_cast<std::size_t>(got));
    }
    return shown_;
  }

 private:
  int master_ = -1;
  int slave_ = -1;
  std::FILE* out_ = nullptr;
  std::FILE* err_ = nullptr;
  std::unique_ptr<Console> console_;
  std::string shown_;
};

TEST(ConsoleProgress, ShowsOnTheTerminalAndIsGoneBeforeTheNextLine) {
  TerminalConsole terminal;
  terminal.console().print_line("processed 10%");
  terminal.console().show_progress("word numbering", 120, 4000, "pages");
  EXPECT_EQ(terminal.shown(),
            "processed 10%\n" + std::string(kErase) + "word numbering: 120 of 4000 pages (0 s)");
  terminal.console().print_line("processed 30%");
  terminal.console().show_progress("page groups");
  terminal.console().error("a message");
  EXPECT_EQ(terminal.shown(), "processed 10%\n" + std::string(kErase) +
                                  "word numbering: 120 of 4000 pages (0 s)" + std::string(kErase) +
                                  "processed 30%\n" + std::string(kErase) + "page groups (0 s)" +
                                  std::string(kErase) + "a message\n");
}

TEST(ConsoleProgress, DrawsTheSameWhatAtMostEveryIntervalAndANewOneAtOnce) {
  TerminalConsole terminal;
  Console& console = terminal.console();
  for (long long done = 1; done <= 100000; ++done)
    console.show_progress("word extraction", done, 100000);
  console.show_progress("key words");
  std::string shown = terminal.shown();
  EXPECT_NE(shown.find("word extraction: 1 of 100000"), std::string::npos) << shown;
  EXPECT_LT(shown.size(), 2000u) << "drawn for every call";
  EXPECT_TRUE(shown.ends_with(std::string(kErase) + "key words (0 s)")) << shown;
  // Past the interval the same what is drawn again, with its count.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  console.show_progress("key words", 7, 9);
  EXPECT_TRUE(terminal.shown().ends_with(std::string(kErase) + "key words: 7 of 9 (0 s)"));
}

TEST(ConsoleProgress, LeavesAnOpenLineOfOutputAlone) {
  TerminalConsole terminal;
  terminal.console().print("web address = ? ");
  terminal.console().show_progress("destination address");
  EXPECT_EQ(terminal.shown(), "web address = ? ");
}

// A signal that ends the run (Ctrl-C, a kill, a closed terminal window) takes
// a line that shows away, and only one that shows; the run still ends killed
// by that signal.
TEST(ConsoleProgress, ASignalThatEndsTheRunErasesTheLineThatShows) {
  const std::string line = std::string(kErase) + "word extraction: 3 of 9 pages (0 s)";
  for (int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
    for (bool line_shows : {true, false}) {
      SCOPED_TRACE(std::string(::strsignal(signal_number)) +
                   (line_shows ? ", line shown" : ", line taken away"));
      TerminalConsole terminal;
      pid_t child = ::fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        terminal.console().show_progress("word extraction", 3, 9, "pages");
        if (!line_shows) {
          terminal.console().print_line("processed 10%");
          terminal.console().flush();
        }
        ::raise(signal_number);
        ::_exit(0);
      }
      int status = 0;
      ASSERT_EQ(::waitpid(child, &status, 0), child);
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal_number) << status;
      EXPECT_EQ(terminal.shown(),
                line + std::string(kErase) + (line_shows ? "" : "processed 10%\n"));
    }
  }
}

TEST(ConsoleProgress, WritesNothingWhenTheErrorStreamIsNoTerminal) {
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  {
    Console console(STDIN_FILENO, out, err);
    console.show_progress("group pass", 1, 2);
    console.print_line("processed 60%");
    console.error("a message");
  }
  auto contents = [](std::FILE* file) {
    std::fflush(file);
    std::rewind(file);
    std::string text;
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file))
      text.push_back(static_cast<char>(c));
    return text;
  };
  EXPECT_EQ(contents(out), "processed 60%\n");
  EXPECT_EQ(contents(err), "a message\n");
  std::fclose(out);
  std::fclose(err);
}

}  // namespace
}  // namespace docbase
