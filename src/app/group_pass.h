#pragma once
#include <atomic>
#include <cstddef>

#include "app/walked_lines.h"
#include "core/run_state.h"

namespace docbase {

// The group pass: reads every page once more, as the word extraction read
// it, and writes it as it is published: each page that holds words as its
// annotated page, the others as prepared; and, group by group, the search
// page of the group's words. With more than one thread, the walk of the
// pages (and the search pages) and the writing of the pages run side by
// side; the bytes are the same. Counts the pages walked in pages_done; it
// prints nothing, so that it may run on any thread. The walk hands its lines
// over in stretches of about stretch_bytes (tests make them small).
void write_groups(RunState& run, std::atomic<long long>& pages_done,
                  std::size_t stretch_bytes = WalkedLines::kFullAt);

}  // namespace docbase
