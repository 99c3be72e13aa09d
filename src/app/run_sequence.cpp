#include "app/run_sequence.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "app/group_pass.h"
#include "app/presentation_parameters.h"
#include "app/start_up.h"
#include "app/start_up_screens.h"
#include "app/tool_checks.h"
#include "index/all_words_index.h"
#include "index/publication.h"
#include "pages/group_word_files.h"
#include "pages/next_word_pages.h"
#include "pages/page_groups.h"
#include "prep/input_naming.h"
#include "prep/page_conversion.h"
#include "prep/working_folders.h"
#include "words/advertising_page.h"
#include "words/page_preparation.h"
#include "words/word_extraction.h"
#include "words/word_numbering.h"

namespace docbase {
namespace {

bool more_than_two_index_records(const RunState& run) {
  return run.index_records > 2;
}

void convert_and_stage(RunState& run) {
  convert_and_stage_pages(run);
  run.console.print_line(run.program_path);
}

// The "processed" lines are the user's measure of the run: they stand here
// together, in the order the user sees them.
constexpr RunStep kSteps[] = {
    {"start-up", start_up},
    {"start-up screens", show_start_up_screens},
    {"tool checks", check_tools},
    {"work folders", prepare_work_folders},
    {"input copies", copy_and_rename_inputs},
    {"conversion and staging", convert_and_stage},
    {"removal of previous outputs", remove_previous_outputs},
    {"destination address", ask_destination_address},
    {"output folders", make_output_folders},
    {"presentation parameters", settle_presentation_parameters},
    {"advertising page", write_advertising_page},
    // The first progress line stands after an empty line.
    {"page preparation", prepare_pages, {{{"\nprocessed 1%"}}}},
    {"word extraction", extract_words, {{{"processed 10%"}}}},
    {"key words", sort_key_words, {{{"processed 20%"}}}},
    {"word numbering", number_words, {{{"processed 30%"}}}},
    {"page groups", form_page_groups, {{{"processed 40%"}}}},
    {"group word files", write_group_word_files},
    {"next word pages", find_next_word_pages, {{{"processed 50%"}}}},
    {"wrd_24 folder", copy_to_wrd_24_folder},
    {"group pass", write_groups, {{{"processed 60%"}}}},
    {"all-words sort",
     sort_all_words,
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
}

void run_sequence(RunState& run, std::string_view last) {
  std::span<const RunStep> steps = run_steps();
  auto end = last.empty() ? steps.end()
                          : std::find_if(steps.begin(), steps.end(),
                                         [last](const RunStep& step) { return step.name == last; });
  if (end == steps.end() && !last.empty()) {
    throw std::invalid_argument("no step named " + std::string(last));
  }
  if (end != steps.end()) ++end;
  for (auto step = steps.begin(); step != end; ++step) {
    // At a terminal the step shows what it does while it runs; its first
    // print takes the line away again.
    run.console.show_progress(step->name);
    step->run(run);
    print_milestones(run, *step);
  }
}

}  // namespace docbase
