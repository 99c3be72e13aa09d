#pragma once
#include "core/run_state.h"

namespace docbase {

// The group pass: reads every page once more, as the word extraction read
// it, and writes it as it is published: each page that holds words as its
// annotated page, the others as prepared; and, group by group, the search
// page of the group's words.
void write_groups(RunState& run);

}  // namespace docbase
