#include "app/tool_checks.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/prompts.h"
#include "platform/bytes.h"
#include "platform/names.h"
#include "platform/record_file.h"
#include "platform/run_end.h"

namespace docbase {
namespace {

// What a check makes of the listing it reads back.
enum class Result { kListing, kFoundWithHeader, kFound, kSorted };

struct ToolCheck {
  std::string_view name_line;
  std::string_view pattern;  // of the names listed
  Result result;
  std::string_view counted_file;
  long long minimum;
  std::string_view failure_line;
  std::string_view advice_line;
};

constexpr std::string_view kPathAdvice =
    "The system path to the program is most likely to be configured.";

// Each check lists the working folder into check_01.txt and reads it back,
// then searches or sorts it into check_02.txt and reads that back: the
// listing, writing and reading of the working folder that every later step
// relies on. The searches look for the program's own file.
const ToolCheck kChecks[] = {
    {"cmd", "*.", Result::kListing, "check_01.txt", 1, "Checking for cmd.exe!", kPathAdvice},
    {"find", "*", Result::kFoundWithHeader, "check_02.txt", 2, "Checking for find.exe!",
     kPathAdvice},
    {"findstr", "*", Result::kFound, "check_02.txt", 1, "Checking for findstr.exe!", kPathAdvice},
    {"sort", "*.", Result::kSorted, "check_02.txt", 2, "Checking for sort.exe",
     "It is probably necessary to set the system path to the program."},
};

// The folder's names under a line naming it and above a line counting them,
// so that a listing is never empty.
std::vector<std::string> listing(RunState& run, std::string_view pattern) {
  std::vector<std::string> lines{" Directory of " + run.root().string()};
  for (FolderEntry& entry : run.folder.list("", pattern))
    lines.push_back(std::move(entry.name));
  lines.push_back(number_text(static_cast<long long>(lines.size() - 1)) + " entries");
  return lines;
}

// Writes the lines and reads them back; nothing when they do not come back
// as they went.
std::optional<std::vector<std::string>> written_and_read(RunState& run, std::string_view name,
                                                         const std::vector<std::string>& lines) {
  LineWriter out(run.file(name));
  for (const std::string& line : lines)
    out.write_line(line);
  out.close();
  LineReader in(run.file(name));
  std::vector<std::string> read;
  std::string line;
  while (in.read_line(line))
    read.push_back(line);
  if (read != lines) return std::nullopt;
  return read;
}

std::vector<std::string> result_of(Result result, const std::vector<std::string>& lines) {
  std::vector<std::string> found;
  if (result == Result::kFoundWithHeader) found.emplace_back("---------- CHECK_01.TXT");
  if (result == Result::kSorted) {
    found = lines;
    std::sort(found.begin(), found.end(), name_order_less);
    return found;
  }
  for (const std::string& line : lines) {
    if (contains(to_lower(line), ".exe")) found.push_back(line);
  }
  return found;
}

bool passes(RunState& run, const ToolCheck& check) {
  run.console.print_line(check.name_line);
  run.folder.remove_files("", "check_*.txt");
  // Names with line breaks would come back as more lines than went.
  std::vector<std::string> lines = listing(run, check.pattern);
  for (std::string& line : lines)
    std::replace_if(
        line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n'; }, '?');
  auto listed = written_and_read(run, "check_01.txt", lines);
  if (!listed) return false;
  if (check.result != Result::kListing) {
    if (!written_and_read(run, "check_02.txt", result_of(check.result, *listed))) return false;
  }
  return check_line_count(run.file(check.counted_file)) >= check.minimum;
}

}  // namespace

long long check_line_count(const std::filesystem::path& result_file) {
  LineReader result(result_file);
  long long count = 0;
  std::string line;
  while (result.read_line(line)) {
    if (line.find_first_not_of(' ') != std::string::npos) ++count;
  }
  return count;
}

void check_tools(RunState& run) {
  run.console.print_line(std::string(27, '-'));
  run.console.print_line("Checking the accessibility of some urgently needed programs:");
  run.console.print_line("cmd.exe, find.exe, findstr.exe, sort.exe");
  for (const ToolCheck& check : kChecks) {
    if (passes(run, check)) continue;
    run.console.print_line(std::string(21, '-'));
    run.console.print_line(check.failure_line);
    run.console.print_line(check.advice_line);
    closing_prompt(run, kExitCannotGoOn);
  }
}

}  // namespace docbase
