#pragma once
#include "core/record_sort.h"
#include "core/run_state.h"

namespace docbase {

// Orders the next pages of the keys by page (kNextPagesFile in,
// kNextPagesSortedFile out), so that the group pass reads each page's with
// the page. Tests narrow the sort's limits.
void sort_next_word_pages(RunState& run, const MergeLimits& limits = {});

}  // namespace docbase
