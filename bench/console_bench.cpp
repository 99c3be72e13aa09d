// The cost of a progress call per record: with the error stream a terminal
// (a pseudo-terminal here, the line drawn at most five times a second) and
// with it redirected (the call does nothing). The record loop alone is the
// reference; a phase handling a million records pays the difference a
// million times.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>

#include "platform/console.h"

namespace docbase {
namespace {

void BM_RecordLoopAlone(benchmark::State& state) {
  long long done = 0;
  for (auto _ : state) {
    ++done;
    benchmark::DoNotOptimize(done);
  }
}
BENCHMARK(BM_RecordLoopAlone);

void progress_per_record(benchmark::State& state, std::FILE* err) {
  std::FILE* out = std::fopen("/dev/null", "w");
  {
    Console console(STDIN_FILENO, out, err);
    long long done = 0;
    for (auto _ : state) {
      ++done;
      console.show_progress("word extraction", done, 1'000'000);
      benchmark::DoNotOptimize(done);
    }
  }
  std::fclose(out);
}

void BM_ProgressPerRecordRedirected(benchmark::State& state) {
  std::FILE* err = std::fopen("/dev/null", "w");
  progress_per_record(state, err);
  std::fclose(err);
}
BENCHMARK(BM_ProgressPerRecordRedirected);

void BM_ProgressPerRecordOnATerminal(benchmark::State& state) {
  int master = -1;
  int slave = -1;
  termios mode{};
  ::cfmakeraw(&mode);
  if (::openpty(&master, &slave, nullptr, &mode, nullptr) != 0) {
    state.SkipWithError("no pseudo-terminal");
    return;
  }
  // Nobody reads the terminal: its few lines fit its buffer.
  std::FILE* err = ::fdopen(slave, "w");
  progress_per_record(state, err);
  std::fclose(err);
  ::close(master);
}
BENCHMARK(BM_ProgressPerRecordOnATerminal);

}  // namespace
}  // namespace docbase
