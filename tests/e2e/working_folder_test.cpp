// Whole runs that meet something else in or around their working folder:
// another run, a killed run's leftovers,. Each
// ends either complete or at once with a message and a nonzero status, and
// never writes where it has no business.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <set>
#include <string>
#include <thread>

#include "support/document_base_check.h"
#include "support/program_run.h"
#include "support/temp_folder.h"
#include "support/terminal_run.h"

namespace docbase {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr std::string_view kSessionKeys = "1111\n\n";
constexpr const char* kLockFile = ".docbase.lock";
const fs::path kSamples = fs::path(DOCBASE_FIXTURES) / ".." / ".." / "samples";

void add_samples(const fs::path& folder) {
  fs::create_directories(folder / "txt_in");
  for (const auto& entry : fs::directory_iterator(kSamples)) {
    if (entry.path().extension() == ".txt")
      fs::copy_file(entry.path(), folder / "txt_in" / entry.path().filename());
  }
}

constexpr std::size_t kSampleCount = 3;

std::set<std::string> names_in(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

// What a completed run leaves in its folder.
const std::set<std::string> kLeftByACompletedRun{DOCBASE_PROGRAM_NAME, "dir_01.txt", "htm_out",
                                                 "txt_in"};

// Answers every prompt of a session on the terminal, each when it shows.
void answer_session(TerminalRun& terminal) {
  for (const char* prompt : {"<2> no, end", "<2> end", "<2> end", "number of files ="}) {
    ASSERT_TRUE(terminal.read_past(prompt, 20s)) << terminal.output();
    if (std::string_view(prompt) != "number of files =") terminal.type("1");
  }
  ASSERT_TRUE(terminal.read_past("<2> end", 20s)) << terminal.output();
  terminal.type("1");
  ASSERT_TRUE(terminal.read_past("(example: www.example.com) = ? ", 20s)) << terminal.output();
  terminal.type("\n");
  ASSERT_TRUE(terminal.read_past("any key to continue and end", 120s)) << terminal.output();
  terminal.type("x");
}

TEST(OneRunPerFolder, ASecondRunEndsAtOnceWithoutWritingAndTheFirstCompletes) {
  TempFolder work("docbase_twice");
  install_program(work.path());
  add_samples(work.path());
  TerminalRun first(work.path());
  // The first run holds the folder from its start: here it waits at its
  // first screen.
  ASSERT_TRUE(first.read_until("<2> no, end", 20s)) << first.output();
  // While it waits it polls the keyboard, writing key.select.txt each time.
  for (auto end = std::chrono::steady_clock::now() + 20s;
       !work.exists("key.select.txt") && std::chrono::steady_clock::now() < end;) {
    std::this_thread::sleep_for(10ms);
  }
  std::set<std::string> names_before = names_in(work.path());
  std::string texts_before = describe_tree(work.path() / "txt_in");

  ProgramResult second = run_program(work.path(), kSessionKeys);
  EXPECT_EQ(second.status, 1);
  EXPECT_EQ(second.err, "Another run is using this folder (" + work.path().string() +
                            "): wait for it to end, or end it, then start again.\n");
  EXPECT_EQ(second.out, "");
  EXPECT_EQ(names_in(work.path()), names_before);

  answer_session(first);
  EXPECT_EQ(first.wait(60s), 0) << first.output();
  for (const std::string& problem : document_base_problems(work.path(), kSampleCount))
    ADD_FAILURE() << problem;
  EXPECT_TRUE(describe_tree(work.path() / "txt_in") == texts_before) << "txt_in changed";
  // The lock goes with the run that held it.
  EXPECT_EQ(names_in(work.path()), kLeftByACompletedRun);
}

TEST(OneRunPerFolder, AKilledRunsLockBlocksNoLaterRun) {
  TempFolder work("docbase_killed_lock");
  install_program(work.path());
  add_samples(work.path());
  RunOptions options;
  options.kill_when_out_holds = "number of files =";
  ASSERT_EQ(run_program(work.path(), kSessionKeys, options).status, 128 + SIGKILL);
  ASSERT_TRUE(work.exists(kLockFile)) << "the killed run left no lock file to take over";

  ProgramResult next = run_program(work.path(), kSessionKeys);
  EXPECT_EQ(next.status, 0) << next.err;
  for (const std::string& problem : document_base_problems(work.path(), kSampleCount))
    ADD_FAILURE() << problem;
  EXPECT_EQ(names_in(work.path()), kLeftByACompletedRun);
}

}  // namespace
}  // namespace docbase
