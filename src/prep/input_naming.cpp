#include "prep/input_naming.h"

#include <string>

#include "core/exit_status.h"
#include "core/prompts.h"
#include "platform/bytes.h"
#include "platform/file_io.h"
#include "platform/folder_entries.h"
#include "platform/record_file.h"
#include "platform/wildcards.h"
#include "prep/input_name_check.h"
#include "prep/safe_input_name.h"

namespace docbase {
namespace {

// The names a rename would fail on are tried again by the second pass; a
// file whose new name stays taken keeps its own.
void rename_pass(RunState& run) {
  run.shell("dir /b txt_wrk\\*.txt > txt_wrk.list");
  LineReader listing(run.file("txt_wrk.list"));
  std::string listed;
  while (listing.read_line(listed)) {
    std::optional<std::string> safe = safe_input_name(listed);
    // Compared with the name as listed, so that leading blanks, which the
    // safe name drops, are renamed away too.
    if (!safe || *safe == listed) continue;
    run.shell("rename \"txt_wrk\\" + listed + "\" " + *safe);
  }
}

}  // namespace

void test_input_present(RunState& run) {
  run.shell("dir /b  txt_in\\*.txt > txt_file.txt");
  LineReader listing(run.file("txt_file.txt"));
  long long listed = 0;
  std::string line;
  while (listing.read_line(line)) {
    if (contains(line, ".txt")) ++listed;
  }
  if (listed == 0) {
    run.console.print_line();
    run.console.print_line(std::string(28, '-'));
    run.console.print_line("Subfolder txt_in is empty");
    run.console.print_line();
    closing_prompt(run, kExitCannotGoOn);
  }
}

void check_input_texts(RunState& run) {
  const std::filesystem::path folder = run.input_file("txt_in");
  for (const FolderEntry& entry : list_folder(folder)) {
    if (entry.is_folder || !matches_wildcard("*.txt", entry.name)) continue;
    std::filesystem::path text = folder / entry.name;
    // Reading a pipe waits for a writer, a device may never end: only files
    // are texts.
    if (kind_of(text) == FileKind::kOther) {
      run.console.error("txt_in/" + entry.name + " is not a regular file: left out.");
      continue;
    }
    // Dropped unseen, a text would be missing from a run that reports success.
    if (auto reason = unreadable_reason(text)) {
      run.console.error("The text txt_in/" + entry.name + " cannot be read (" + *reason +
                        "): make it readable, or move it out of txt_in, then start again.");
      throw RunEnd{kExitCannotGoOn};
    }
  }
}

void count_input_files(RunState& run) {
  run.console.print_line();
  run.shell("dir /b txt_in\\*.txt  > txt_file.list");
  // The entries the listing lists, not its lines: a name may hold a line
  // break. Only the texts that get pages count.
  long long count = 0;
  const std::filesystem::path folder = run.input_file("txt_in");
  for (const FolderEntry& entry : list_folder(folder)) {
    if (matches_wildcard("*.txt", entry.name) && kind_of(folder / entry.name) == FileKind::kRegular)
      ++count;
  }
  if (count == 0) {
    run.console.print_line(std::string(18, '-'));
    run.console.print_line("missing txt_in subfolder");
    run.console.print_line();
    any_key_prompt_and_end(run, kExitCannotGoOn);
  }
  run.input_count = count;
}

void copy_and_rename_inputs(RunState& run) {
  run.shell("copy txt_in\\*.txt txt_wrk\\ > out_null.list");
  rename_uncarriable_copies(run);
  rename_pass(run);
  rename_pass(run);
  rename_clashing_copies(run);
}

}  // namespace docbase
