#include "prep/input_naming.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "core/prompts.h"
#include "platform/bytes.h"
#include "platform/file_io.h"
#include "platform/run_end.h"
#include "prep/input_name_check.h"
#include "prep/safe_input_name.h"
#include "prep/text_conversion.h"
#include "prep/working_folders.h"

namespace docbase {
namespace {

// The entries of txt_in that the run takes for texts by their names.
std::vector<FolderEntry> listed_texts(RunState& run) {
  return run.folder.list("txt_in", "*.txt");
}

// The names a rename would fail on are tried again by the second pass; a
// copy whose new name stays taken keeps its own.
void rename_pass(RunState& run, CopyNames& copies) {
  for (const std::string& name : copies.names()) {
    std::optional<std::string> safe = safe_input_name(name);
    // Compared with the name as listed, so that leading blanks, which the
    // safe name drops, are renamed away too.
    if (!safe || *safe == name) continue;
    switch (copies.rename(name, *safe)) {
      case WorkingFolder::Renamed::kRenamed:
        break;
      case WorkingFolder::Renamed::kTaken:
        run.echo.name_taken();
        break;
      case WorkingFolder::Renamed::kMissing:
        run.echo.file_not_there();
        break;
    }
  }
}

// txt_in may lead to a folder of the user's, but not back into the working
// folder itself, whose texts the run deletes as its own work files, nor
// into a folder the run empties or removes.
void check_texts_folder(RunState& run) {
  std::optional<std::filesystem::path> place = run.folder.place_inside("txt_in");
  if (!place) return;
  std::string top = place->empty() ? std::string() : to_lower(place->begin()->string());
  bool owned =
      top.empty() || top == "htm_out" ||
      std::find(std::begin(kWorkFolders), std::end(kWorkFolders), top) != std::end(kWorkFolders);
  if (!owned) return;
  throw RunEnd(kExitCannotGoOn, "txt_in leads to " +
                                    (top.empty() ? std::string("the working folder itself")
                                                 : "the program's folder " + top) +
                                    ", whose files the run deletes: let it lead to a folder of "
                                    "texts of its own, then start again.");
}

}  // namespace

void test_input_present(RunState& run) {
  std::vector<FolderEntry> listed = listed_texts(run);
  if (listed.empty()) run.echo.file_not_found();
  long long texts = 0;
  for (const FolderEntry& entry : listed) {
    // Written ".TXT" the name is listed, but not taken for a text here.
    if (contains(entry.name, ".txt")) ++texts;
  }
  if (texts == 0) {
    run.console.print_line();
    run.console.print_line(std::string(28, '-'));
    run.console.print_line("Subfolder txt_in is empty");
    run.console.print_line();
    closing_prompt(run, kExitCannotGoOn);
  }
}

void check_input_texts(RunState& run) {
  const std::filesystem::path folder = run.input_file("txt_in");
  check_texts_folder(run);
  for (const FolderEntry& entry : listed_texts(run)) {
    if (entry.is_folder) continue;
    std::filesystem::path text = folder / entry.name;
    // Reading a pipe waits for a writer, a device may never end: only files
    // are texts. A link that leads nowhere is a text that cannot be read.
    if (!entry.is_regular && kind_of(text) == FileKind::kOther) {
      run.console.error("txt_in/" + entry.name + " is not a regular file: left out.");
      continue;
    }
    // Dropped unseen, a text would be missing from a run that reports success.
    if (auto reason = unreadable_reason(text)) {
      throw RunEnd(kExitCannotGoOn, "The text txt_in/" + entry.name + " cannot be read (" +
                                        *reason +
                                        "): make it readable, or move it out of txt_in, then "
                                        "start again.");
    }
  }
}

void count_input_files(RunState& run) {
  run.console.print_line();
  std::vector<FolderEntry> listed = listed_texts(run);
  if (listed.empty()) run.echo.file_not_found();
  // Only the texts that get pages count.
  long long count = 0;
  for (const FolderEntry& entry : listed) {
    if (entry.is_regular) ++count;
  }
  if (count == 0) {
    run.console.print_line(std::string(18, '-'));
    run.console.print_line("missing txt_in subfolder");
    run.console.print_line();
    any_key_prompt_and_end(run, kExitCannotGoOn);
  }
  run.input_count = count;
}

void copy_and_convert_inputs(RunState& run) {
  std::vector<std::string> texts;
  for (FolderEntry& entry : listed_texts(run)) {
    if (entry.is_regular) texts.push_back(std::move(entry.name));
  }
  CopyNames copies(std::move(texts));
  rename_uncarriable_copies(copies);
  rename_pass(run, copies);
  rename_pass(run, copies);
  rename_clashing_copies(copies);
  // Folders are resolved once and names joined to them: a lookup per text in
  // a folder that fills up would scan it again for every text.
  const std::filesystem::path from = run.input_file("txt_in");
  const std::filesystem::path copy_folder = run.file("txt_wrk");
  const std::filesystem::path page_folder = run.file("htm_wrk");
  for (const std::string& name : copies.names()) {
    std::string page = name.substr(0, text_extension_at(name) + 1) + "htm";
    copy_and_convert_text(from / copies.text_of(name), copy_folder / name, page_folder / page,
                          "htm_wrk\\" + page);
  }
}

}  // namespace docbase
