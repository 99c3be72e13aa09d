#pragma once
#include "core/run_state.h"

namespace docbase {

// The group pass: for each page group in turn, its annotated pages, its word
// index page (which writes the contents page on the way) and its search page.
void write_groups(RunState& run);

}  // namespace docbase
