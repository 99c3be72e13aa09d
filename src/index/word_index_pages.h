#pragma once
#include "core/record_sort.h"
#include "core/run_state.h"

namespace docbase {

// Writes the word index page of every group (i_[G].htm), one group after
// another, with the contents page on the way, from the (page, key) pairs
// ordered by group, word id and page; hands on each group's words with their
// counts and first spellings (kGroupWordsFile) to the all-words index. Tests
// narrow the sort's limits.
void write_word_index_pages(RunState& run, const MergeLimits& limits = {});

}  // namespace docbase
