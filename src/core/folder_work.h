#pragma once
#include <string_view>

#include "core/run_state.h"
#include "platform/working_folder.h"

namespace docbase {

// The folder work several steps share, each done as the original command
// did it, with the lines that command showed (Echo). Any failure beyond
// those lines ends the run naming the file (WorkingFolder).

// "dir > F\f_01.txt", then "del /q F\*.*": the files of F removed, its
// folders kept. A folder that is not there shows twice that its path is not found.
void empty_folder(RunState& run, std::string_view folder);

// "del /q F\*.*" on a folder that is there: its files removed; when it held
// none, "Could Not Find" and the pattern.
void remove_folder_files(RunState& run, std::string_view folder);

// "md F": F made, or shown to be there already; a failure is the caller's to
// show, as the folder's own screen or as a failed file operation.
WorkingFolder::MakeOutcome make_folder(RunState& run, std::string_view folder);
// The same where a folder that cannot be made ends the run naming it.
void make_needed_folder(RunState& run, std::string_view folder);

// "dir > F\f_01.txt", "del /q F\*.*", "rd F": F removed with its files; a
// folder it holds keeps it there, which "rd" shows.
void remove_folder_with_files(RunState& run, std::string_view folder);

// A listing of a pattern, then the deletion of every listed file (folders
// stay). show_none: show "File Not Found" when nothing matched, as the
// listing did; off where the original run always had files of its own there.
void remove_listed_files(RunState& run, std::string_view folder, std::string_view pattern,
                         bool show_none);

// A recursive listing of a work folder, the deletion of every listed file and
// "rd F": the folder gone, unless something other than files stays in it.
void remove_work_folder(RunState& run, std::string_view folder);

}  // namespace docbase
