#pragma once
#include "core/record_sort.h"
#include "core/run_state.h"

namespace docbase {

// Orders the words of the groups by word id, then group (kGroupWordsFile in,
// kGroupWordsSortedFile out). Tests narrow the sort's limits.
void sort_all_words(RunState& run, const MergeLimits& limits = {});

// index.htm: every word once, in word id order, with a link to each group it
// occurs in and how often it occurs there: the lines of the group's word
// list that hold the word id, so a word that holds another word's id adds
// to that word's count.
void write_all_words_page(RunState& run);

}  // namespace docbase
