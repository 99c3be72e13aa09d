#include "app/run_sequence.h"

#include <chrono>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>

#include "app/group_pass.h"
#include "app/presentation_parameters.h"
#include "app/start_up.h"
#include "app/start_up_screens.h"
#include "app/tool_checks.h"
#include "index/all_words_index.h"
#include "index/publication.h"
#include "index/word_index_pages.h"
#include "pages/next_word_pages.h"
#include "pages/page_groups.h"
#include "platform/background_task.h"
#include "platform/run_end.h"
#include "prep/input_naming.h"
#include "prep/page_conversion.h"
#include "prep/working_folders.h"
#include "words/advertising_page.h"
#include "words/page_list.h"
#include "words/word_extraction.h"
#include "words/word_ids.h"

namespace docbase {
namespace {

bool more_than_two_index_records(const RunState& run) {
  return run.index_records > 2;
}

long long pages_of(const RunState& run) {
  return run.page_count;
}

void confirm_and_stage(RunState& run) {
  confirm_and_stage_pages(run);
  run.console.print_line(run.program_path);
}

// The "processed" lines are the user's measure of the run: they stand here
// together, in the order the user sees them.
constexpr RunStep kSteps[] = {
    {"start-up", start_up},
    {"start-up screens", show_start_up_screens},
    {"tool checks", check_tools},
    {"work folders", prepare_work_folders},
    {"copies and pages", copy_and_convert_inputs},
    {"confirmation and staging", confirm_and_stage},
    {"removal of previous outputs", remove_previous_outputs},
    {"destination address", ask_destination_address},
    {"output folders", make_output_folders},
    {"presentation parameters", settle_presentation_parameters},
    {"advertising page", write_advertising_page},
    // The first progress line stands after an empty line.
    {"page list", list_pages, {{{"\nprocessed 1%"}}}},
    {"word extraction", [](RunState& run) { extract_words(run); }, {{{"processed 10%"}}}},
    {"word ids", number_key_words, {{{"processed 20%"}}}},
    {"next word pages", [](RunState& run) { sort_next_word_pages(run); }, {{{"processed 30%"}}}},
    {"page groups", form_page_groups, {{{"processed 40%"}}}},
    {"word index pages", [](RunState& run) { write_word_index_pages(run); }, {{{"processed 50%"}}}},
    // The group pass reads nothing the word index pages write: the two run side by side.
    {"group pass",
     nullptr,
     {{{"processed 60%"}}},
     [](RunState& run, ItemsDone& pages) { write_groups(run, pages); },
     pages_of},
    {"all-words sort",
     [](RunState& run) { sort_all_words(run); },
     {{{"processed 70%"}, {"processed 80%", more_than_two_index_records}}}},
    {"all-words index", write_all_words_page, {{{"processed 90%"}}}},
    {"publication", publish_and_clean_up, {{{"processed 100%"}}}},
    {"closing commands", run_closing_commands},
    {"results", show_results},
};

}  // namespace

std::span<const RunStep> run_steps() {
  return kSteps;
}

void print_milestones(RunState& run, const RunStep& step) {
  for (const Milestone& milestone : step.done) {
    if (milestone.line.empty()) continue;
    if (milestone.reached != nullptr && !milestone.reached(run)) continue;
    run.console.print_line(milestone.line);
  }
  // A progress line is seen when it is reached, wherever the output goes.
  run.console.flush();
}

namespace {

// The step of that name; the end when name is empty.
const RunStep* step_named(std::span<const RunStep> steps, std::string_view name) {
  if (name.empty()) return steps.data() + steps.size();
  for (const RunStep& step : steps) {
    if (step.name == name) return &step;
  }
  throw std::invalid_argument("no step named " + std::string(name));
}

// A step running on threads of its own. Dropped unjoined (the step before it
// failed), it is waited for and what it threw is dropped.
class BesideStep {
 public:
  BesideStep(RunState& run, const RunStep& step)
      : step_(step), task_([&run, &step, this] { step.run_beside(run, items_); }) {}
  const RunStep& step() const { return step_; }

  // Waits for its end, showing its items done, and throws what it threw.
  void finish(RunState& run) {
    constexpr std::chrono::milliseconds kShowEvery{100};
    long long total = step_.items != nullptr ? step_.items(run) : 0;
    while (!task_.wait_for(kShowEvery))
      run.console.show_progress(step_.name, items_.load(), total);
    task_.join();
  }

 private:
  const RunStep& step_;
  ItemsDone items_{0};
  BackgroundTask task_;
};

}  // namespace

void run_sequence(RunState& run, std::string_view last, std::string_view first) {
  std::span<const RunStep> steps = run_steps();
  const RunStep* end = step_named(steps, last);
  if (!last.empty()) ++end;
  const RunStep* begin = first.empty() ? steps.data() : step_named(steps, first);
  std::unique_ptr<BesideStep> beside;
  for (const RunStep* step = begin; step < end; ++step) {
    // At a terminal the step shows what it does while it runs; its first
    // print takes the line away again.
    run.console.show_progress(step->name);
    try {
      const RunStep* next = step + 1;
      if (!beside && next < end && next->run_beside != nullptr && run.threads >= 2)
        beside = std::make_unique<BesideStep>(run, *next);
      if (step->run_beside != nullptr) {
        if (!beside) beside = std::make_unique<BesideStep>(run, *step);
        beside->finish(run);
        beside.reset();
      } else {
        step->run(run);
      }
    } catch (const std::bad_alloc&) {
      throw RunEnd(kExitOutOfMemory, "The run ran out of memory in its step \"" +
                                         std::string(step->name) +
                                         "\": the system gave it no more. Free some memory, or "
                                         "raise the limit (ulimit -v), then start again.");
    }
    print_milestones(run, *step);
  }
}

}  // namespace docbase
