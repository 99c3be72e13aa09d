#pragma once
#include <array>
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

// One step of the run: what it does and the lines printed when it is done.
struct RunStep {
  std::string_view name;
  void (*run)(RunState& run);
  std::array<Milestone, 2> done{};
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
