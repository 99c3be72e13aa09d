#pragma once
#include <string_view>

#include "core/run_state.h"

namespace docbase {

// The names of the work folders, which the program owns in its folder.
inline constexpr std::string_view kWorkFolders[] = {"htm_in", "htm_ndx", "htm_wrk", "txt_wrk",
                                                    "wrd_24"};

// Step 4: tests and counts the input, clears the work folders' places, renews
// htm_in and prepares txt_wrk and htm_wrk. An existing htm_out stays as it is
// until the user has confirmed the run.
void prepare_work_folders(RunState& run);
// Step 7: removes what an earlier run left: .htm*, .list and .txt files of the
// working folder and the old htm_out.
void remove_previous_outputs(RunState& run);
// Step 8 after the destination prompt: makes htm_in and htm_out and checks them.
void make_output_folders(RunState& run);

}  // namespace docbase
