/*
 * Runs shell listing commands and reads their output files back, to probe for folders, to empty a
 * folder or to delete the files a listing names.
 */
#include "core/command_runner.h"

#include "platform/bytes.h"
#include "platform/file_deleter.h"
#include "platform/record_file.h"

namespace docbase {

bool probe_folder_short(RunState& run, std::string_view listing_command,
                        std::string_view listing_file, std::string_view folder,
                        bool trim_trailing) {
  run.shell(listing_command);
  LineReader listing(run.file(listing_file));
  std::string line;
  while (listing.read_line(line)) {
    std::string_view text = trim_trailing ? trim_trailing_blanks(line) : std::string_view(line);
    // The line is lower-cased but folder is not, so folder has to be passed in lower case to
    // match.
    if (contains(to_lower(text), folder)) return true;
  }
  return false;
}

FullProbe probe_folders_full(RunState& run, std::string_view first, std::string_view second) {
  run.shell("dir *. > dir_cur.txt");
  LineReader listing(run.file("dir_cur.txt"));
  FullProbe found;
  std::string line;
  while (listing.read_line(line)) {
    std::string lowered = to_lower(trim_trailing_blanks(line));
    found.first = found.first || contains(lowered, first);
    // An empty second name is never reported as found.
    found.second = found.second || (!second.empty() && contains(lowered, second));
  }
  return found;
}

void empty_folder(RunState& run, std::string_view folder, std::string_view redirection) {
  std::string name(folder);
  run.shell("dir > " + name + "\\f_01.txt" + std::string(redirection));
  run.shell("del /q " + name + "\\*.*" + std::string(redirection));
}

void delete_listed_files(RunState& run, std::string_view listing_command, std::string_view prefix) {
  run.shell(listing_command);
  // Reads dir_01.txt whatever the command was, so the command has to write its listing there; each
  // name goes to a deleter built on run.root().
  LineReader listing(run.file("dir_01.txt"));
  FileDeleter deleter(run.root());
  std::string line;
  while (listing.read_line(line))
    deleter.remove(std::string(prefix) + to_lower(line));
}

}  // namespace docbase
