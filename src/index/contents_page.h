#pragma once
#include <string>
#include <vector>

#include "core/run_state.h"

namespace docbase {

// Writes files_list.htm: one link per grouped page, in order, each with an
// anchor named after the page.
void write_contents_page(RunState& run, const std::vector<std::string>& grouped_pages);

// The names of the grouped pages in order, from kGroupsFile (an empty name
// where no page holds a word).
std::vector<std::string> grouped_page_names(RunState& run);

}  // namespace docbase
