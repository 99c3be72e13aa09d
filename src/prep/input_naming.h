#pragma once
#include <string>

#include "core/run_state.h"

namespace docbase {

// Ends the run when txt_in lists no ".txt" name.
void test_input_present(RunState& run);
// Checks the texts of txt_in before the run removes anything: a text that
// cannot be read ends the run (status 1) naming it and the system's reason;
// a name that is no regular file (a pipe, a device, a socket) is left out,
// never opened, with a notice.
void check_input_texts(RunState& run);
// Sets the input count from txt_in's texts, regular files only, or ends the run.
void count_input_files(RunState& run);
// Copies the texts into txt_wrk under safe names and converts each into its
// page in htm_wrk, reading each text once.
void copy_and_convert_inputs(RunState& run);

}  // namespace docbase
