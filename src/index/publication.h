#pragma once
#include "core/run_state.h"

namespace docbase {

// Fills htm_out, deletes the intermediate files and removes the work folders.
void publish_and_clean_up(RunState& run);
// The commands that end every run: "cd ..", "md htm_out" and a copy of a
// neighbouring folder's htm_out, whose messages the console shows.
void run_closing_commands(RunState& run);
// The results screen, then the final any-key prompt, which ends the run with status 0.
void show_results(RunState& run);

}  // namespace docbase
