#include "prep/working_folders.h"

#include <cstring>
#include <string>

#include "core/folder_work.h"
#include "core/prompts.h"
#include "platform/file_io.h"
#include "platform/folder_access.h"
#include "platform/run_end.h"
#include "prep/input_naming.h"

namespace docbase {
namespace {

// The folder's own screen; error: the system's reason when the folder could
// not be made, shown below it.
[[noreturn]] void end_for_missing_folder(RunState& run, int dashes, const std::string& message,
                                         std::string_view folder = {}, int error = 0) {
  run.console.print_line(std::string(dashes, '-'));
  run.console.print_line(message);
  run.console.print_line();
  if (error != 0) {
    run.console.error("cannot make the folder " + run.file(folder).native() + ": " +
                      std::strerror(error));
  }
  any_key_prompt_and_end(run, kExitCannotGoOn);
}

// A file or a link where a work folder goes would keep the folder from being
// made, and through a link the run would read or publish what lies outside.
// A work folder holds nothing of the user's, so whatever stands in its place
// goes (a link as a link). htm_out is the user's document base: what stands
// there instead is left to them.
void clear_work_folder_places(RunState& run) {
  for (std::string_view name : kWorkFolders) {
    std::filesystem::path place = run.folder.place(name);
    if (!entry_exists(place) || is_real_folder(place)) continue;
    run.folder.remove_entry(name);
    run.console.error("Removed " + place.filename().string() +
                      " from the working folder: it was not a folder, and the program's work "
                      "folder of that name goes there.");
  }
  std::filesystem::path out = run.folder.place("htm_out");
  if (entry_exists(out) && !is_real_folder(out)) {
    throw RunEnd(kExitCannotGoOn, out.filename().string() +
                                      " in the working folder is not a folder (a file or a link "
                                      "stands there): move it away, then start again.");
  }
}

// txt_wrk and htm_wrk: emptied when there, made when not.
int clear_or_make(RunState& run, std::string_view folder) {
  if (run.folder.has_folder(folder)) {
    remove_folder_files(run, folder);
    return 0;
  }
  return make_folder(run, folder).error;
}

}  // namespace

void prepare_work_folders(RunState& run) {
  check_input_texts(run);
  clear_work_folder_places(run);
  // An earlier document base stays whole until the user has confirmed the
  // run (the pages' step empties it then). Without one, the emptying only
  // shows what it always showed, here.
  if (!run.folder.has_folder("htm_out")) empty_folder(run, "htm_out");
  test_input_present(run);
  if (run.folder.has_folder("htm_in")) remove_folder_with_files(run, "htm_in");
  WorkingFolder::MakeOutcome htm_in = make_folder(run, "htm_in");
  if (!run.folder.has_folder("htm_in")) {
    end_for_missing_folder(run, 32, "subfolder htm_in must be created", "htm_in", htm_in.error);
  }
  count_input_files(run);
  int txt_wrk = clear_or_make(run, "txt_wrk");
  int htm_wrk = clear_or_make(run, "htm_wrk");
  if (!run.folder.has_folder("txt_wrk")) {
    end_for_missing_folder(run, 28, "Subfolder txt_wrk must be created.", "txt_wrk", txt_wrk);
  }
  if (!run.folder.has_folder("htm_wrk")) {
    end_for_missing_folder(run, 28, "Subfolder htm_wrk must be created.", "htm_wrk", htm_wrk);
  }
}

void remove_previous_outputs(RunState& run) {
  remove_listed_files(run, "", "*.htm*", true);
  // The original run always had lists and texts of its own here.
  remove_listed_files(run, "", "*.list", false);
  remove_listed_files(run, "", "*.txt", false);
  remove_listed_files(run, "htm_out", "*.*", true);
  if (run.folder.has_folder("htm_out")) remove_folder_with_files(run, "htm_out");
}

void make_output_folders(RunState& run) {
  WorkingFolder::MakeOutcome htm_in = make_folder(run, "htm_in");
  WorkingFolder::MakeOutcome htm_out = make_folder(run, "htm_out");
  if (!run.folder.has_folder("htm_in") || !run.folder.has_folder("htm_out")) {
    bool in_failed = htm_in.made == WorkingFolder::Made::kFailed;
    end_for_missing_folder(run, 42, "subfolders htm_in, htm_out must be created",
                           in_failed ? "htm_in" : "htm_out",
                           in_failed ? htm_in.error : htm_out.error);
  }
  // An htm_out the run cannot empty or fill would keep an earlier run's
  // document base, which would then pass for this run's.
  if (htm_out.made != WorkingFolder::Made::kMade && !run.folder.list("htm_out").empty()) {
    end_for_missing_folder(run, 42, "subfolder htm_out still holds files that cannot be deleted");
  }
  if (auto reason = unwritable_reason(run.file("htm_out"))) {
    end_for_missing_folder(run, 42, "subfolder htm_out cannot be written: " + *reason);
  }
}

}  // namespace docbase
