#pragma once
#include <string>

#include "core/run_state.h"

namespace docbase {

// Ends the run when txt_in lists no ".txt" name.
void test_input_present(RunState& run);
// Sets the input count from the listing of txt_in, or ends the run.
void count_input_files(RunState& run);
// Copies the input files into txt_wrk and gives them safe names.
void copy_and_rename_inputs(RunState& run);

}  // namespace docbase
