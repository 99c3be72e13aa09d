#pragma once
#include <cstddef>

#include "core/run_state.h"

namespace docbase {

// Enough for the counting to run well behind the cutting without a wait.
inline constexpr std::size_t kCutStretchBytes = std::size_t{1} << 18;

// Reads every page of the page list as the index sees it and counts its
// words: every key word with its occurrences (kKeysFile), every page
// (kPagesFile), every (page, key) pair (kPairsFile), the next page of a key
// (kNextPagesFile) and the words that hold a word id (kMentionsFile); sets
// the number of occurrences the index lists. With more than one thread the
// lines are cut on this thread and their words counted on another, handed
// over in stretches of about stretch_bytes of words (tests make them small);
// the files are the same.
void extract_words(RunState& run, std::size_t stretch_bytes = kCutStretchBytes);

}  // namespace docbase
