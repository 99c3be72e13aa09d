#pragma once
#include <atomic>

#include "core/run_state.h"

namespace docbase {

// The group pass: writes every page of the page list as it is published,
// from the prepared lines and the numbered words the word extraction left:
// each page that holds words as its annotated page, the others as prepared;
// and, group by group, the search page of the group's words. With more than
// one thread the pages and the search pages are written side by side; the
// bytes are the same. Counts the pages written in pages_done; it prints
// nothing, so that it may run on any thread.
void write_groups(RunState& run, std::atomic<long long>& pages_done);

}  // namespace docbase
