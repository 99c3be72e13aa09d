// Whole runs at a terminal, typed as a user types: the prompts of one key
// and the typed lines must not take each other's keys.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <thread>

#include "support/program_run.h"
#include "support/temp_folder.h"
#include "support/terminal_run.h"

namespace docbase {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// "1" and Enter at the "number of files" screen: the key answers the screen,
// and the Enter must not answer the destination prompt that follows.
TEST(Terminal, AnEnterTypedAheadDoesNotAnswerTheDestinationPrompt) {
  TempFolder work("docbase_type_ahead");
  install_program(work.path());
  add_samples(work.path());
  TerminalRun terminal(work.path());
  for (const char* prompt : {"<2> no, end", "<2> end", "<2> end"}) {
    ASSERT_TRUE(terminal.read_past(prompt, 20s)) << terminal.output();
    terminal.type("1");
  }
  ASSERT_TRUE(terminal.read_past("number of files =", 20s)) << terminal.output();
  ASSERT_TRUE(terminal.read_past("<2> end", 20s)) << terminal.output();
  terminal.type("1\n");
  ASSERT_TRUE(terminal.read_past("(example: www.example.com) = ? ", 20s)) << terminal.output();
  // Answered by the Enter, the run would go on to the parameters at once.
  EXPECT_FALSE(terminal.read_until("OVERVIEW", 1500ms)) << "the Enter answered the prompt";
  terminal.type("www.typed.example\n");
  ASSERT_TRUE(terminal.read_past("any key to continue and end", 60s)) << terminal.output();
  terminal.type("x");
  EXPECT_EQ(terminal.wait(20s), 0) << terminal.output();
  EXPECT_NE(work.read("htm_out/s_1.htm").find("\"> www.typed.example</a>"), std::string::npos);
}

// While a step runs, the terminal shows its name; the line is taken away
// before the next line of the transcript, so nothing of it stays.
TEST(Terminal, EachStepShowsItsNameWhileItRunsAndTheLineGoesBeforeTheNext) {
  TempFolder work("docbase_progress");
  install_program(work.path());
  add_samples(work.path());
  TerminalRun terminal(work.path());
  ASSERT_TRUE(answer_session(terminal)) << terminal.output();
  EXPECT_EQ(terminal.wait(20s), 0) << terminal.output();
  const std::string& shown = terminal.output();
  constexpr std::string_view kErase = "\r\033[K";
  for (std::string_view step :
       {"tool checks", "work folders", "confirmation and staging", "publication"}) {
    SCOPED_TRACE(step);
    std::size_t at = shown.find(std::string(kErase) + std::string(step) + " (");
    ASSERT_NE(at, std::string::npos) << shown;
    std::size_t erased = shown.find(kErase, at + kErase.size());
    EXPECT_LT(erased, shown.find('\n', at));
  }
}

// Ctrl-C while a pass over the pages shows its line: the line is taken away,
// so the shell's prompt that follows starts on a clean line, and the run ends
// killed by the interrupt as before.
TEST(Terminal, CtrlCWhileTheLiveLineShowsTakesItAway) {
  TempFolder work("docbase_interrupt");
  install_program(work.path());
  // About 2 MB of words: the key comes as the word extraction begins, and the
  // passes over the pages are still going when it arrives.
  std::string text;
  for (int word = 0; word < 8000; ++word)
    text += "word" + std::to_string(word * 7919 % 6007) + (word % 12 == 11 ? "\n" : " ");
  for (int number = 0; number < 25; ++number)
    work.write("txt_in/text_" + std::to_string(number) + ".txt", text);
  TerminalRun terminal(work.path());
  ASSERT_TRUE(answer_until_indexing(terminal)) << terminal.output();
  ASSERT_TRUE(terminal.read_until("word extraction (", 60s)) << terminal.output();
  terminal.type("\x03");
  EXPECT_EQ(terminal.wait(20s), 128 + SIGINT) << terminal.output();
  const std::string& shown = terminal.output();
  ASSERT_EQ(shown.find("Indexing is done."), std::string::npos) << "the run ended before the key";
  EXPECT_TRUE(shown.ends_with("\r\033[K")) << shown.substr(shown.rfind('\n') + 1);
}

}  // namespace
}  // namespace docbase
