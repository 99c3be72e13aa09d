#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "core/run_state.h"

namespace docbase {

// The files one sort reads and writes as the run names them, shown by the
// file-handle screen.
struct SortFiles {
  std::string input;
  std::string output;
};

// The two ends a sort can come to: its output out of order ("sort error"),
// or too few file handles to merge two files at once (the file-handle
// screen). Both end the run with the sort-failure status.
[[noreturn]] void stop_for_sort_error(RunState& run);
// merged: the number of files the failed merge was to merge; file_name: the
// file that could not be opened.
[[noreturn]] void stop_without_file_handles(RunState& run, const SortFiles& files,
                                            std::size_t merged, std::string_view file_name);

}  // namespace docbase
