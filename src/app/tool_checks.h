#pragma once
#include <filesystem>

#include "core/run_state.h"

namespace docbase {

// The checks of the tools the original program relied on: each now checks
// that the working folder can be listed, written and read back, which every
// later step relies on. A failed check prints its message and ends the run
// at the closing prompt.
void check_tools(RunState& run);

// The lines of a check's result file that hold more than blanks; 0 for a
// file that does not exist.
long long check_line_count(const std::filesystem::path& result_file);

}  // namespace docbase
