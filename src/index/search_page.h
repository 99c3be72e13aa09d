#pragma once
#include "core/run_state.h"
#include "platform/random.h"

namespace docbase {

// Writes s_[G].htm for one group. The random source draws the search phrases
// of long lines; the group pass hands the same one to every search page.
void write_search_page(RunState& run, long long group, RandomSource& random);

}  // namespace docbase
