#pragma once
#include "core/chunk_merge.h"
#include "core/run_state.h"

namespace docbase {

// Sorts the file files.input into files.output by line order, in chunks of
// 2000 lines merged at most 50 at a time; ends the run on a sort error.
// Tests narrow the merge's limits.
void external_sort(RunState& run, const SortFiles& files, const MergeLimits& limits = {});

}  // namespace docbase
