#pragma once
#include "core/run_state.h"

namespace docbase {

// Sorts wrd_15.txt into wrd_16.txt and counts its records.
void sort_all_words(RunState& run);

// index.htm from wrd_16.txt.
void write_all_words_page(RunState& run);

}  // namespace docbase
