#pragma once
#include <filesystem>
#include <string_view>

#include "platform/console.h"

namespace docbase {

// What the original platform's commands showed on the console, and nothing
// else: the program's transcript has always held these lines, in these
// places, and users and scripts read it. The steps do their file work in
// C++ and call the line the command in its place would have shown. Standard
// output for what a command printed as its result, the error stream for its
// complaints.
class Echo {
 public:
  explicit Echo(Console& console) : console_(console) {}

  // "chcp": the console's code page.
  void code_page() { console_.print_line("Active code page: 65001"); }
  // A name of a bare listing ("dir /b"), one a line.
  void listed_name(std::string_view name) { console_.print_line(name); }
  // "copy": a file taken from a pattern, as the command names it.
  void copied_name(std::string_view name) { console_.print_line(name); }
  // "copy": its count, at its end.
  void files_copied(long long count);

  // "md" on a name that is there already, as the command line named it.
  void already_there(std::string_view name);
  // "del" on a pattern that matched no file.
  void could_not_find(const std::filesystem::path& pattern);
  // "dir" on a pattern that matched nothing.
  void file_not_found() { console_.error("File Not Found"); }
  // A command whose folder is not there.
  void path_not_found() { console_.error("The system cannot find the path specified."); }
  // "rd" or "rename" on a name that is not there, or "copy" from a pattern
  // that matched no file.
  void file_not_there() { console_.error("The system cannot find the file specified."); }
  // "rd" on a folder that still holds something.
  void not_empty() { console_.error("The directory is not empty."); }
  // "rd" on a file.
  void not_a_folder() { console_.error("The directory name is invalid."); }
  // "rd" on a folder in use, such as a mount point, which stays.
  void access_denied() { console_.error("Access is denied."); }
  // "rename" onto a name that is taken.
  void name_taken() {
    console_.error("A duplicate file name exists, or the file cannot be found.");
  }

 private:
  Console& console_;
};

}  // namespace docbase
