#include "prep/working_folders.h"

#include <string>

#include "core/command_runner.h"
#include "core/exit_status.h"
#include "core/prompts.h"
#include "platform/file_io.h"
#include "platform/folder_access.h"
#include "platform/folder_entries.h"
#include "platform/names.h"
#include "prep/input_naming.h"

namespace docbase {
namespace {

[[noreturn]] void end_for_missing_folder(RunState& run, int dashes, const std::string& message) {
  run.console.print_line(std::string(dashes, '-'));
  run.console.print_line(message);
  run.console.print_line();
  any_key_prompt_and_end(run, kExitCannotGoOn);
}

void remove_folder_with_files(RunState& run, const std::string& folder) {
  run.shell("dir > " + folder + "\\f_01.txt");
  run.shell("del /q " + folder + "\\*.* > out_null.list");
  run.shell("rd " + folder + " > out_null.list");
}

// The folder probes go by the listing's text, in which any name holding the
// folder's name answers yes: the folder itself must be there as well.
bool is_there(RunState& run, bool probed, std::string_view folder) {
  return probed && is_real_folder(run.file(folder));
}

// The names of the work folders, which the program owns in its folder.
constexpr std::string_view kWorkFolders[] = {"htm_in", "htm_ndx", "htm_wrk", "txt_wrk", "wrd_24"};

// A file or a link where a work folder goes would pass the probes for the
// folder: the folder would never be made, and through a link the run would
// read or publish what lies outside. A work folder holds nothing of the
// user's, so whatever stands in its place goes (a link as a link). htm_out
// is the user's document base: what stands there instead is left to them.
void clear_work_folder_places(RunState& run) {
  for (std::string_view name : kWorkFolders) {
    std::optional<std::string> entry = find_folder_entry(run.root(), name);
    if (!entry || is_real_folder(run.root() / *entry)) continue;
    remove_entry(run.root() / *entry);
    run.console.error("Removed " + *entry +
                      " from the working folder: it was not a folder, and the program's work "
                      "folder of that name goes there.");
  }
  std::optional<std::string> out = find_folder_entry(run.root(), "htm_out");
  if (out && !is_real_folder(run.root() / *out)) {
    run.console.error(*out +
                      " in the working folder is not a folder (a file or a link stands there): "
                      "move it away, then start again.");
    throw RunEnd{kExitCannotGoOn};
  }
}

void clear_or_make(RunState& run, const std::string& folder) {
  if (is_there(run, probe_folder_short(run, "dir /b *. > dir_cur.txt", "dir_cur.txt", folder),
               folder)) {
    run.shell("del /q " + folder + "\\*.* > out_null.list");
  } else {
    run.shell("md " + folder + " > out_null.list");
  }
}

}  // namespace

void prepare_work_folders(RunState& run) {
  check_input_texts(run);
  clear_work_folder_places(run);
  // An earlier document base stays whole until the user has confirmed the
  // run (the pages' step empties it then). Without one, the emptying only
  // prints what it always printed, here.
  if (!is_real_folder(run.file("htm_out"))) empty_folder(run, "htm_out", "");
  test_input_present(run);
  if (is_there(run, probe_folder_short(run, "dir /b *. > dir_01.txt", "dir_01.txt", "htm_in"),
               "htm_in")) {
    remove_folder_with_files(run, "htm_in");
  }
  run.shell("md htm_in > out_null.list");
  if (!is_there(run, probe_folders_full(run, "htm_in", "").first, "htm_in")) {
    end_for_missing_folder(run, 32, "subfolder htm_in must be created");
  }
  count_input_files(run);
  clear_or_make(run, "txt_wrk");
  clear_or_make(run, "htm_wrk");
  if (!is_there(run,
                probe_folder_short(run, "dir /b *. > dir_cur.txt", "dir_cur.txt", "txt_wrk", true),
                "txt_wrk")) {
    end_for_missing_folder(run, 28, "Subfolder txt_wrk must be created.");
  }
  if (!is_real_folder(run.file("htm_wrk"))) {
    end_for_missing_folder(run, 28, "Subfolder htm_wrk must be created.");
  }
}

void remove_previous_outputs(RunState& run) {
  delete_listed_files(run, "dir /b *.htm* > dir_01.txt");
  delete_listed_files(run, "dir /b *.list > dir_01.txt");
  delete_listed_files(run, "dir /b *.txt > dir_01.txt");
  delete_listed_files(run, "dir /b htm_out\\*.* > dir_01.txt", "htm_out\\");
  if (is_there(run, probe_folder_short(run, "dir /b *. > dir_01.txt", "dir_01.txt", "htm_out"),
               "htm_out")) {
    remove_folder_with_files(run, "htm_out");
  }
}

void make_output_folders(RunState& run) {
  run.shell("md htm_in > out_null.list");
  bool made_anew = run.shell("md htm_out > out_null.list") == 0;
  FullProbe found = probe_folders_full(run, "htm_in", "htm_out");
  if (!is_there(run, found.first, "htm_in") || !is_there(run, found.second, "htm_out")) {
    end_for_missing_folder(run, 42, "subfolders htm_in, htm_out must be created");
  }
  // An htm_out the run cannot empty or fill would keep an earlier run's
  // document base, which would then pass for this run's.
  std::filesystem::path out = run.file("htm_out");
  if (out.empty()) end_for_missing_folder(run, 42, "subfolder htm_out leads outside");
  // A folder just made is empty; one that was there already may not be.
  if (!made_anew && !list_folder(out).empty()) {
    end_for_missing_folder(run, 42, "subfolder htm_out still holds files that cannot be deleted");
  }
  if (auto reason = unwritable_reason(out)) {
    end_for_missing_folder(run, 42, "subfolder htm_out cannot be written: " + *reason);
  }
}

}  // namespace docbase
