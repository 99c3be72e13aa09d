#pragma once
#include "core/run_state.h"

namespace docbase {

// Reads every page of the page list as the index sees it and counts its
// words: every key word with its occurrences (kKeysFile), every page
// (kPagesFile), every (page, key) pair (kPairsFile), the next page of a key
// (kNextPagesFile) and the words that hold a word id (kMentionsFile); sets
// the number of occurrences the index lists.
void extract_words(RunState& run);

}  // namespace docbase
