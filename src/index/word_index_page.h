#pragma once
#include "core/run_state.h"

namespace docbase {

// Writes i_[G].htm for one group, and files_list.htm on the way.
// entry_counter counts the entries since the last promotional block; the
// group pass carries it from one word index page to the next.
void write_word_index_page(RunState& run, long long group, long long& entry_counter);

}  // namespace docbase
