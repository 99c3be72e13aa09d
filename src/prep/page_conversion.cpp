#include "prep/page_conversion.h"

#include <filesystem>
#include <string>

#include "core/folder_work.h"
#include "core/prompts.h"
#include "platform/bytes.h"
#include "platform/record_file.h"

namespace docbase {
namespace {

void confirm_pages(RunState& run) {
  run.console.print_line("----- dir htm_wrk -----");
  std::vector<FolderEntry> pages = run.folder.list("htm_wrk", "*.htm");
  for (const FolderEntry& page : pages)
    run.echo.listed_name(page.name);
  if (pages.empty()) run.echo.file_not_found();
  run.console.print_line();
  run.console.print_line(std::string(23, '-'));
  run.console.print_line("number of files =" + number_text(run.input_count));
  run.console.print_line();
  choice_prompt(run, "<1> continue", "<2> end");
}

// The staged pages are never written again: links serve as copies.
void link_pages(RunState& run, std::string_view from, std::string_view to) {
  const std::filesystem::path source = run.file(from);
  const std::filesystem::path target = run.file(to);
  bool any = false;
  for (const FolderEntry& entry : run.folder.list(from, "*.htm")) {
    if (!entry.is_regular) continue;
    run.folder.link_file(source / entry.name, target / entry.name);
    any = true;
  }
  if (!any) run.echo.file_not_there();
}

void stage_pages(RunState& run) {
  run.console.print_line();
  make_needed_folder(run, "htm_in");
  remove_folder_files(run, "htm_in");
  link_pages(run, "htm_wrk", "htm_in");
  make_needed_folder(run, "htm_ndx");
  make_needed_folder(run, "htm_ndx\\htm_in");
  remove_folder_files(run, "htm_ndx\\htm_in");
  link_pages(run, "htm_in", "htm_ndx\\htm_in");
}

}  // namespace

void confirm_and_stage_pages(RunState& run) {
  confirm_pages(run);
  // The earlier document base stays whole until the user chose to go on; a
  // run that found none emptied the missing folder in the work folders' step.
  if (run.folder.has_folder("htm_out")) empty_folder(run, "htm_out");
  stage_pages(run);
}

}  // namespace docbase
