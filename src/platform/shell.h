#pragma once
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/console.h"

namespace docbase {

struct CommandLine;
struct Redirection;
class CommandOutput;

// The built-in command interpreter: carries out the command lines the program
// hands it (dir, del, md, rd, copy, rename, cd, chcp, cmd /c, for, find,
// findstr, sort, with > and >> redirection) on the working folder, the way the
// original platform's interpreter does. Standard output goes to the console or
// to the redirection target; error messages always go to the console's error
// stream. No command can reach outside the root folder.
class Shell {
 public:
  // The sort tool orders runs of this many bytes in memory before it spills
  // them to temporary files.
  static constexpr std::size_t kSortRunBytes = std::size_t{32} << 20;

  Shell(const std::filesystem::path& root, Console& console);
  Shell(const std::filesystem::path& root, Console& console, std::size_t sort_run_bytes);
  // Carries out one command line; 0 when it showed no error message, 1 when
  // it did (the original platform's error level, as far as the program needs it).
  int run(std::string_view command_line);
  const std::filesystem::path& root() const { return root_; }

 private:
  void execute(const CommandLine& command);
  void run_cmd(const CommandLine& command);
  void run_for(const CommandLine& command);
  void run_builtin(const CommandLine& command);
  std::unique_ptr<CommandOutput> open_output(const std::vector<Redirection>& redirections);
  void error(std::string_view message);

  std::filesystem::path root_;
  Console& console_;
  std::size_t sort_run_bytes_;
  int errors_ = 0;  // of the command line being carried out
};

}  // namespace docbase
