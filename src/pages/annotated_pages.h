#pragma once
#include <string>

#include "core/run_state.h"

namespace docbase {

// Rewrites the pages of one group into their annotated pages. before_page is
// the Before page of the navigation links, carried from page to page and
// from group to group by the group pass; empty until a lookup finds one.
void annotate_group(RunState& run, long long group, std::string& before_page);

}  // namespace docbase
