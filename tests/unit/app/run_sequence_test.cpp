/*
 * Checks the run's step list and its progress output. It covers the percentage lines
 * print_milestones gives after each step, and that step names are unique and run from start-up to
 * results. It also checks that run_sequence rejects unknown names and runs an inclusive span of
 * steps.
 */
#include "app/run_sequence.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/folder_run.h"

namespace docbase {
namespace {

// What the user reads of the run's progress, step by step, with the
// all-words index holding the given number of records.
std::vector<std::string> milestones_by_step(long long index_records) {
  FolderRun work;
  work.run.index_records = index_records;
  std::vector<std::string> printed;
  for (const RunStep& step : run_steps()) {
    // Only the text printed during this step is kept, and steps that print nothing are dropped.
    std::size_t before = work.captured.out().size();
    print_milestones(work.run, step);
    std::string lines = work.captured.out().substr(before);
    if (!lines.empty()) printed.push_back(std::string(step.name) + ": " + lines);
  }
  return printed;
}

TEST(RunSequence, PrintsEachProgressLineAfterItsStep) {
  // With 3 index records the all-words sort step prints 80% as well as 70%; with 2 it prints only
  // 70%.
  struct Case {
    long long index_records;
    const char* all_words_sort;
  } cases[] = {{2, "all-words sort: processed 70%\n"},
               {3, "all-words sort: processed 70%\nprocessed 80%\n"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index_records);
    EXPECT_EQ(milestones_by_step(c.index_records),
              (std::vector<std::string>{
                  "page list: \nprocessed 1%\n", "word extraction: processed 10%\n",
                  "word ids: processed 20%\n", "next word pages: processed 30%\n",
                  "page groups: processed 40%\n", "word index pages: processed 50%\n",
                  "group pass: processed 60%\n", c.all_words_sort,
                  "all-words index: processed 90%\n", "publication: processed 100%\n"}));
  }
}

TEST(RunSequence, NamesEveryStepOnce) {
  std::vector<std::string> names;
  for (const RunStep& step : run_steps()) {
    // The count is taken before the name is added, so any repeat shows as a nonzero count.
    EXPECT_EQ(std::count(names.begin(), names.end(), step.name), 0) << step.name;
    names.emplace_back(step.name);
  }
  EXPECT_EQ(names.front(), "start-up");
  EXPECT_EQ(names.back(), "results");
}

TEST(RunSequence, RefusesToRunUpToAStepThatDoesNotExist) {
  FolderRun work;
  // An unknown name in either position throws before any step prints.
  EXPECT_THROW(run_sequence(work.run, "no such step"), std::invalid_argument);
  EXPECT_THROW(run_sequence(work.run, "results", "no such step"), std::invalid_argument);
  EXPECT_EQ(work.captured.out(), "");
}

TEST(RunSequence, RunsFromOneNamedStepToAnother) {
  FolderRun work;
  // Giving the same name as first and last step runs just that step. On an empty folder it yields
  // one group and prints only its own milestone.
  run_sequence(work.run, "page groups", "page groups");
  EXPECT_EQ(work.run.group_count, 1);
  EXPECT_EQ(work.captured.out(), "processed 40%\n");
}

}  // namespace
}  // namespace docbase
