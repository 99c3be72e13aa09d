/*
 * Carries out the shared folder steps through run.folder and turns what each step returns into the
 * Echo lines shown. A step first checks or acts, then maps the returned counts or outcome to its
 * lines, so the order of the Echo calls is the order on screen. Only make_needed_folder can end
 * the run here, through file_failure.
 */
#include "core/folder_work.h"

#include "platform/file_io.h"

namespace docbase {

void empty_folder(RunState& run, std::string_view folder) {
  if (!is_folder(run.file(folder))) {
    // The second call is needed: a folder that is missing shows the not-found line twice.
    run.echo.path_not_found();
    run.echo.path_not_found();
    return;
  }
  // The counts are ignored, so an empty folder shows nothing here, unlike in remove_folder_files.
  run.folder.remove_files(folder, "*");
}

void remove_folder_files(RunState& run, std::string_view folder) {
  if (!is_folder(run.file(folder))) {
    run.echo.path_not_found();
    return;
  }
  // The test is on removed rather than matched, so Could Not Find follows whenever nothing was
  // actually removed.
  if (run.folder.remove_files(folder, "*").removed == 0) {
    run.echo.could_not_find(run.file(folder) / "*.*");
  }
}

WorkingFolder::MakeOutcome make_folder(RunState& run, std::string_view folder) {
  WorkingFolder::MakeOutcome outcome = run.folder.make_folder(folder);
  // Only kThere is shown here; kFailed goes back to the caller in the outcome.
  if (outcome.made == WorkingFolder::Made::kThere) run.echo.already_there(folder);
  return outcome;
}

void make_needed_folder(RunState& run, std::string_view folder) {
  WorkingFolder::MakeOutcome outcome = make_folder(run, folder);
  if (outcome.made == WorkingFolder::Made::kFailed) {
    file_failure("make the folder", run.file(folder).native(), outcome.error);
  }
}

namespace {

// Maps a remove_folder outcome to its Echo line; kRemoved shows nothing.
void show_removal(RunState& run, WorkingFolder::Removed removed) {
  switch (removed) {
    case WorkingFolder::Removed::kRemoved:
      return;
    case WorkingFolder::Removed::kMissing:
      run.echo.file_not_there();
      return;
    case WorkingFolder::Removed::kNotAFolder:
      run.echo.not_a_folder();
      return;
    case WorkingFolder::Removed::kNotEmpty:
      run.echo.not_empty();
      return;
    case WorkingFolder::Removed::kInUse:
      run.echo.access_denied();
      return;
  }
}

}  // namespace

void remove_folder_with_files(RunState& run, std::string_view folder) {
  // The files go first so that a folder holding only files can be removed; a subfolder stays, and
  // remove_folder then reports it.
  run.folder.remove_files(folder, "*");
  show_removal(run, run.folder.remove_folder(folder));
}

void remove_listed_files(RunState& run, std::string_view folder, std::string_view pattern,
                         bool show_none) {
  // Files are removed whatever show_none is; the flag only decides whether the empty match is
  // shown.
  if (run.folder.remove_files(folder, pattern).matched == 0 && show_none) {
    run.echo.file_not_found();
  }
}

void remove_work_folder(RunState& run, std::string_view folder) {
  // remove_files_below also reaches files in subfolders, and here the not-found test is on
  // matched.
  if (run.folder.remove_files_below(folder).matched == 0) run.echo.file_not_found();
  show_removal(run, run.folder.remove_folder(folder));
}

}  // namespace docbase
