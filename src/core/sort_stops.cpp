/*
 * Both stops print their screen and then throw RunEnd with kExitSortFailed, so neither returns.
 */
#include "core/sort_stops.h"

#include "platform/bytes.h"
#include "platform/run_end.h"

namespace docbase {

void stop_for_sort_error(RunState& run) {
  run.console.print_line("sort error");
  throw RunEnd{kExitSortFailed};
}

void stop_without_file_handles(RunState& run, const SortFiles& files, std::size_t merged,
                               std::string_view file_name) {
  run.console.print_line("---------- sort error ----------");
  run.console.print_line("number of files > file.max");
  // merged, the number of runs the merge was taking, is shown as the file limit.
  run.console.print_line("file.max = " + number_text(static_cast<long long>(merged)));
  run.console.print_line("sort.input$ = " + files.input);
  run.console.print_line("sort.output$ = " + files.output);
  run.console.print_line("file.name.02$ = " + std::string(file_name));
  // The second file number is always shown as 0.
  run.console.print_line("file.num.02 = " + number_text(0));
  throw RunEnd{kExitSortFailed};
}

}  // namespace docbase
