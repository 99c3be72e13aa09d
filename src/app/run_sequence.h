#pragma once
#include <array>
#include <atomic>
#include <span>
#include <string_view>

#include "core/run_state.h"

namespace docbase {

// A progress line of the run.
struct Milestone {
  std::string_view line;  // printed as it stands, as one or more lines; empty: none
  // Printed only when this answers yes; always when there is no test.
  bool (*reached)(const RunState& run) = nullptr;
};

// Items done of a step that runs on threads of its own: counted there, shown
// on the progress line by the main thread, the only one that prints.
using ItemsDone = std::atomic<long long>;

// One step of the run: what it does and the lines printed when it is done.
// A step may instead run on threads of its own (run_beside): it prints
// nothing, reads nothing the step before it writes, and, with more than one
// thread, starts together with the step before it. Its milestones stand
// after that step's, as if it had run after it.
struct RunStep {
  std::string_view name;
  void (*run)(RunState& run);
  std::array<Milestone, 2> done{};
  void (*run_beside)(RunState& run, ItemsDone& items) = nullptr;
  // The number of items run_beside counts, for the progress line.
  long long (*items)(const RunState& run) = nullptr;
};

// The steps of a run in their fixed order, none skipped or repeated.
std::span<const RunStep> run_steps();

// Prints the milestones of a step that has just been done.
void print_milestones(RunState& run, const RunStep& step);

// Runs the steps in order, each followed by its milestones, from the step
// named first up to and including the step named last (from the first step,
// to the last step, when a name is empty). Ends by returning after the final
// prompt, or by throwing RunEnd. An unknown name throws
// std::invalid_argument before any step runs.
void run_sequence(RunState& run, std::string_view last = {}, std::string_view first = {});

}  // namespace docbase
