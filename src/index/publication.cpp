#include "index/publication.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/addresses.h"
#include "core/folder_work.h"
#include "core/prompts.h"
#include "core/work_files.h"
#include "platform/file_io.h"
#include "platform/names.h"
#include "platform/record_file.h"
#include "platform/run_end.h"

namespace docbase {
namespace {

// Hands every file of the document base to take: the numbered pages, the
// contents page, each group's word index page, the all-words index and each
// group's search page.
template <typename Take>
void for_each_document_base_file(const RunState& run, Take take) {
  for (long long page = 1; page <= run.page_count; ++page)
    take(numbered_page_name(run.page_count, static_cast<std::uint64_t>(page)));
  take("files_list.htm");
  for (long long group = 1; group <= run.group_count; ++group)
    take("i_" + std::to_string(group) + ".htm");
  take("index.htm");
  for (long long group = 1; group <= run.group_count; ++group)
    take("s_" + std::to_string(group) + ".htm");
}

// The run says it is done only over a document base that is there whole:
// every file in htm_out with the size the run wrote.
void check_published(RunState& run, const std::filesystem::path& out, const std::string& name) {
  std::optional<std::uint64_t> written = run.written.size_of(name);
  std::optional<std::uint64_t> there = size_of_file(out / name);
  if (written && there && *written == *there) return;
  std::string problem = !there     ? "it is missing"
                        : !written ? "the run wrote no such page"
                                   : "it holds " + std::to_string(*there) + " bytes of the " +
                                         std::to_string(*written) + " the run wrote";
  throw RunEnd(kExitFileFailed,
               "The document base in htm_out is not whole: " + name + ": " + problem + ".");
}

void fill_output_folder(RunState& run) {
  if (!run.folder.has_folder("htm_out")) make_needed_folder(run, "htm_out");
  run.folder.remove_files("htm_out", "*");
  // The pages are moved, not copied: their copies in the working folder
  // would only be deleted next.
  const std::filesystem::path out = run.file("htm_out");
  for_each_document_base_file(
      run, [&](const std::string& name) { run.folder.move_file(run.own_file(name), out / name); });
  for_each_document_base_file(run,
                              [&](const std::string& name) { check_published(run, out, name); });
}

void delete_intermediate_files(RunState& run) {
  // The original run always had files of its own of each kind here.
  run.folder.remove_files("", "*.htm*");
  run.folder.remove_files("", "*.list");
  run.folder.remove_files("", "*.txt");
}

// A completed run has always left the last listing of its clean-up behind,
// dir_01.txt, which named the copies of the group word files in wrd_24 by
// their full paths; the program no longer makes them, the file stays as it was.
void leave_last_listing(RunState& run) {
  std::vector<std::string> names;
  for (long long group = 1; group <= run.group_count; ++group)
    names.push_back("wrd_24_" + std::to_string(group) + ".txt");
  std::sort(names.begin(), names.end(), name_order_less);
  LineWriter listing(run.file("dir_01.txt"));
  for (const std::string& name : names)
    listing.write_line(run.root().string() + "/wrd_24/" + name);
  listing.close();
}

// Each folder's files go first, and htm_ndx\htm_in goes before htm_ndx.
void remove_work_folders(RunState& run) {
  remove_work_folder(run, "htm_in");
  remove_work_folder(run, "htm_ndx\\htm_in");
  remove_work_folder(run, "htm_ndx");
  remove_work_folder(run, "htm_wrk");
  remove_work_folder(run, "txt_wrk");
  // Left by a run of an earlier version of the program.
  if (run.folder.has_folder("wrd_24")) run.folder.remove_entry("wrd_24");
}

// The module name without its dot and three-letter extension.
std::string module_base_name(const RunState& run) {
  const std::string& module = run.module_name;
  return module.size() < 4 ? std::string() : module.substr(0, module.size() - 4);
}

// "copy FROM\*.* TO\": the files of a folder into another, named as they go.
void copy_folder_files(RunState& run, const std::string& from, std::string_view to) {
  const std::filesystem::path source = run.input_file(from);
  if (!is_folder(source)) {
    run.echo.path_not_found();
    run.echo.files_copied(0);
    return;
  }
  std::vector<FolderEntry> files;
  for (FolderEntry& entry : run.folder.list(from, "*.*")) {
    if (entry.is_regular) files.push_back(std::move(entry));
  }
  if (files.empty()) {
    run.echo.file_not_there();
    run.echo.files_copied(0);
    return;
  }
  const std::filesystem::path target = run.file(to);
  if (!is_folder(target)) {
    run.echo.path_not_found();
    run.echo.files_copied(0);
    return;
  }
  for (const FolderEntry& file : files) {
    run.echo.copied_name(from + "\\" + file.name);
    run.folder.copy_file(source / file.name, run.file(std::string(to) + "\\" + file.name));
  }
  run.echo.files_copied(static_cast<long long>(files.size()));
}

}  // namespace

void publish_and_clean_up(RunState& run) {
  fill_output_folder(run);
  delete_intermediate_files(run);
  remove_work_folders(run);
  leave_last_listing(run);
}

// "cd ..", "md htm_out" and a copy of a neighbouring folder's htm_out: each
// ran in an interpreter of its own, so "cd .." moved no later command.
void run_closing_commands(RunState& run) {
  make_folder(run, "htm_out");
  copy_folder_files(run, module_base_name(run) + "\\htm_out", "htm_ot");
}

void show_results(RunState& run) {
  Console& console = run.console;
  console.print_line();
  console.print_line("============ INDEXING RESULTS ===========");
  console.print_line();
  console.print_line("Indexing is done.");
  console.print_line();
  console.print_line("view subfolder: \\htm_out");
  console.print_line("view files: page*.htm, index*.htm, i_*.htm, s_*.htm");
  console.print_line("You can access the index of all words by double-clicking on any word.");
  console.print_line("details: " + std::string(kMakerSite));
  console.print_line();
  any_key_prompt_and_end(run, kExitCompleted);
}

}  // namespace docbase
