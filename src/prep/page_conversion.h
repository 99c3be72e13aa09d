#pragma once
#include "core/run_state.h"

namespace docbase {

// Lists the pages of htm_wrk for confirmation, then stages them into htm_in
// and htm_ndx\htm_in.
void confirm_and_stage_pages(RunState& run);

}  // namespace docbase
