/*
 * Drives the prompts with scripted keys and checks which exit code each ends with, or -1 where the
 * prompt lets the run go on, together with the lines written to output. PromptRun is a FolderRun
 * whose first argument is the keys and whose optional second argument names the folder, which
 * decides whether the developer-folder shortcuts apply.
 */
#include "core/prompts.h"

#include <gtest/gtest.h>

#include "platform/run_end.h"
#include "support/folder_run.h"

namespace docbase {
namespace {

using PromptRun = FolderRun;

TEST(ChoicePrompt, AnswersKeysAsTheyCome) {
  struct Case {
    const char* keys;
    int outcome;
  };
  // Keys other than 1 and 2 are skipped until one of them comes; if the keys run out first, the
  // run ends with kExitInputEnded.
  const Case cases[] = {
      {"1", -1},
      {"2", kExitCompleted},
      {"x3 9\n1", -1},
      {"abc2", kExitCompleted},
      {"", kExitInputEnded},
      {"xyz", kExitInputEnded},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    PromptRun prompt(c.keys);
    EXPECT_EQ(outcome([&] { choice_prompt(prompt.run, "<1> yes, continue", "<2> no, end"); }),
              c.outcome);
    EXPECT_EQ(prompt.captured.out(), "<1> yes, continue\n<2> no, end\n");
  }
}

TEST(ChoicePrompt, ContinuesAtOnceInTheDeveloperFolder) {
  // Both marker words match here in upper case and with other text around them.
  PromptRun prompt("", "X_VANTOR_DELOVNI_TXT_VANTOR_Y");
  EXPECT_TRUE(is_developer_folder(prompt.run));
  EXPECT_EQ(outcome([&] { choice_prompt(prompt.run, "<1> continue", "<2> end"); }), -1);
}

TEST(DeveloperFolder, NeedsBothMarkerWords) {
  // Each stem holds at most one of the two marker words, so none counts as the developer folder.
  for (const char* stem : {"vantor_delovni", "txt_vantor_", "plain"}) {
    SCOPED_TRACE(stem);
    PromptRun prompt("", stem);
    EXPECT_FALSE(is_developer_folder(prompt.run));
    // Outside the developer folder the test expects key.select.txt to be present, and inside it
    // (last closing test) expects it absent.
    EXPECT_TRUE(prompt.folder.exists("key.select.txt"));
  }
}

TEST(ClosingPrompt, EndsOnlyAtKeyOneOrTheEndOfInput) {
  // Only key 1 or the end of input ends the prompt; "x2y1" passes over 2 as well.
  for (const char* keys : {"1", "x2y1", ""}) {
    SCOPED_TRACE(keys);
    PromptRun prompt(keys);
    EXPECT_EQ(outcome([&] { closing_prompt(prompt.run, kExitCannotGoOn); }), kExitCannotGoOn);
    EXPECT_EQ(prompt.captured.out(), "<1> = continue and end\n");
  }
}

TEST(ClosingPrompt, IgnoresOtherKeysInTheDeveloperFolder) {
  PromptRun prompt("23451", "vantor_delovni_txt_vantor_");
  EXPECT_EQ(outcome([&] { closing_prompt(prompt.run, kExitCannotGoOn); }), kExitCannotGoOn);
  EXPECT_FALSE(prompt.folder.exists("key.select.txt"));
}

TEST(AnyKeyPrompt, TakesAnyKeyOrTheEndOfInput) {
  for (const char* keys : {"q", ""}) {
    SCOPED_TRACE(keys);
    PromptRun prompt(keys);
    EXPECT_EQ(outcome([&] { any_key_prompt(prompt.run, "<...> any key to continue"); }), -1);
    // A separate run, because the first prompt has already taken the keys.
    PromptRun ending(keys);
    EXPECT_EQ(outcome([&] { any_key_prompt_and_end(ending.run, kExitCannotGoOn); }),
              kExitCannotGoOn);
    EXPECT_EQ(ending.captured.out(), "<...> any key to continue and end\n");
  }
}

}  // namespace
}  // namespace docbase
