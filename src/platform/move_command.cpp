#include <cerrno>
#include <cstdio>
#include <system_error>

#include "platform/command_sources.h"
#include "platform/commands.h"
#include "platform/file_io.h"
#include "platform/folder_entries.h"
#include "platform/names.h"

namespace docbase {
namespace {

void report_moved(const CommandContext& context, long long count) {
  context.out.write_line("        " + std::to_string(count) + " file(s) moved.");
}

// Renames source onto target; across file systems, copies and removes.
bool move_file(const std::filesystem::path& source, const std::filesystem::path& target) {
  if (std::rename(source.c_str(), target.c_str()) == 0) return true;
  if (errno != EXDEV) return false;
  std::error_code error;
  std::filesystem::copy_file(source, target, std::filesystem::copy_options::overwrite_existing,
                             error);
  return !error && std::filesystem::remove(source, error);
}

}  // namespace

void run_move(CommandContext& context, std::span<const std::string> words) {
  auto arguments = split_arguments(context, words, "y");
  if (!arguments) return;
  const auto& operands = arguments->operands;
  if (operands.size() != 2) {
    context.error("The syntax of the command is incorrect.");
    return;
  }
  auto sources = find_sources(context, operands[0]);
  if (!sources) {
    report_moved(context, 0);
    return;
  }
  auto folder = context.resolve(without_trailing_separators(operands[1]), Access::kWrite);
  if (!folder || !is_folder(*folder)) {
    if (folder) context.error("The system cannot find the path specified.");
    report_moved(context, 0);
    return;
  }
  // A name that differs only in case from an entry of the folder replaces that entry.
  std::vector<FolderEntry> entries = list_folder(*folder);
  FolderIndex index(entries);
  long long moved = 0;
  for (const Source& source : sources->files) {
    if (sources->listed) context.out.write_line(source.shown);
    std::string name = source.path.filename().string();
    const FolderEntry* existing = index.find(name);
    std::filesystem::path target = *folder / (existing != nullptr ? existing->name : name);
    if (existing != nullptr && existing->is_link && !lies_inside(context.root, target)) {
      context.error("Access is denied.");
      continue;
    }
    if (!move_file(source.path, target)) {
      context.error("Access is denied.");
      continue;
    }
    ++moved;
  }
  report_moved(context, moved);
}

}  // namespace docbase
