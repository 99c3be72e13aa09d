#pragma once
#include <cstddef>

#include "core/run_state.h"

namespace docbase {

// The next pages held at once: a 40 MB corpus's all.
inline constexpr std::size_t kNextPagesMemory = std::size_t{32} << 20;

// Orders the next pages of the keys by page (kNextPagesFile in,
// kNextPagesSortedFile out), so that the group pass reads each page's with
// the page; each page's in the order they came. A counting sort: one read of
// the file counts the records of every page, a further read per window of
// pages that memory bytes hold places them. Tests narrow memory.
void sort_next_word_pages(RunState& run, std::size_t memory = kNextPagesMemory);

}  // namespace docbase
