#pragma once
#include "core/run_state.h"

namespace docbase {

// Writes the advertising page f_promote.htm into htm_in, where it becomes page 1.
void write_advertising_page(RunState& run);

}  // namespace docbase
