#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "core/written_pages.h"
#include "platform/console.h"
#include "platform/echo.h"
#include "platform/processors.h"
#include "platform/working_folder.h"

namespace docbase {

// The run-wide values, set once and held to the end of the run, with the
// console and the working folder every step works through.
struct RunState {
  RunState(Console& console_in, WorkingFolder& folder_in)
      : console(console_in), folder(folder_in), echo(console_in) {}

  Console& console;
  WorkingFolder& folder;
  // The lines the original commands showed, where the steps do their work.
  Echo echo;

  // From the build and the start-up.
  std::string module_name;
  std::string program_name;
  std::string program_path;
  std::string target_site;
  // Typed at the destination-address prompt; may be empty.
  std::string destination_address;

  // Presentation parameters and their values in force.
  std::string code_page = "UTF-8";
  std::string font_color = "red";
  std::string font_size = "140%";
  bool find_word = true;

  // Counts fixed by the phases.
  long long input_count = 0;  // also the group size
  long long page_count = 0;
  long long group_count = 0;
  long long index_records = 0;  // occurrences listed by the all-words index

  // Whether the developer-folder test has left key.select.txt behind yet.
  bool key_file_written = false;

  // Threads a step may keep busy at once; the output is the same for any number.
  unsigned threads = usable_processors();

  // Every page of the document base as it was written, for the check of
  // htm_out before the run says it is done.
  WrittenPages written;

  // The path of a working-folder name, letter case ignored; a name that
  // would leave the working folder ends the run.
  std::filesystem::path file(std::string_view name) const { return folder.path(name); }
  // The same for a file that is only read (txt_in may be a link elsewhere).
  std::filesystem::path input_file(std::string_view name) const { return folder.input_path(name); }
  // The path of a name the program itself made up in lower case and that no
  // other spelling can shadow (work files written by the thousand): no lookup.
  std::filesystem::path own_file(std::string_view name) const { return folder.own_path(name); }
  const std::filesystem::path& root() const { return folder.root(); }
};

}  // namespace docbase
