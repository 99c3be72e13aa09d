#pragma once
#include <cstddef>

#include "core/run_state.h"

namespace docbase {

// The pairs held at once for the word index pages: a 40 MB corpus's all.
inline constexpr std::size_t kIndexPairsMemory = std::size_t{64} << 20;

// Writes the word index page of every group (i_[G].htm), one group after
// another, with the contents page on the way, from the (page, key) pairs
// ordered by group, word id and page; hands on each group's words with their
// counts and first spellings (kGroupWordsFile) to the all-words index.
// memory bounds the bytes of pairs held at once (tests narrow it).
void write_word_index_pages(RunState& run, std::size_t memory = kIndexPairsMemory);

}  // namespace docbase
