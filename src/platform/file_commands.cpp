/*
 * Carries out the del, md, rd and rename commands against names resolved from the context root.
 * Each command runs its operands one by one and reports a problem as a console error line, then
 * goes on to the next operand. del expands wildcards within one folder and treats a folder named
 * alone as its files, removing only non-folders. rename refuses a new name that matches another
 * entry in any letter case and never overwrites. Existence and folder tests use lstat, so these
 * commands act on a link itself rather than on its target.
 */
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/commands.h"
#include "platform/file_io.h"
#include "platform/folder_entries.h"
#include "platform/wildcards.h"

namespace docbase {
namespace {

bool entry_exists(const std::filesystem::path& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}

bool is_real_folder(const std::filesystem::path& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Shared by del, md and rd. Returns false when argument parsing already failed, or when no operand
// was given, which is reported as a syntax error.
bool has_operands(const CommandContext& context, const std::optional<Arguments>& arguments) {
  if (!arguments) return false;
  if (arguments->operands.empty()) {
    context.error("The syntax of the command is incorrect.");
    return false;
  }
  return true;
}

// The path of a name whose entry itself is deleted or renamed: a link there
// is never followed, so only the folder that holds it must stay inside.
std::optional<std::filesystem::path> resolve_entry(const CommandContext& context,
                                                   std::string_view name) {
  auto path = resolve_name(context.root, name, Access::kRead);
  // A failed resolution and a parent outside the root both give Access is denied.
  if (path && lies_inside(context.root, path->parent_path())) return path;
  context.error("Access is denied.");
  return std::nullopt;
}

// unlink never removes a folder and removes a link rather than its target. Any failure prints the
// path and then Access is denied, whatever errno was.
void delete_file(const CommandContext& context, const std::filesystem::path& path) {
  if (::unlink(path.c_str()) == 0) return;
  context.error(path.string());
  context.error("Access is denied.");
}

// The files of folder that match pattern; its folders stay.
void delete_matching(const CommandContext& context, const std::filesystem::path& folder,
                     std::string_view pattern) {
  bool found = false;
  for (const FolderEntry& entry : list_folder(folder)) {
    if (entry.is_folder || !matches_wildcard(pattern, entry.name)) continue;
    found = true;
    delete_file(context, folder / entry.name);
  }
  if (!found) context.error("Could Not Find " + (folder / std::string(pattern)).string());
}

void delete_operand(const CommandContext& context, std::string_view operand) {
  // A wildcard operand needs its folder part to be a folder; the pattern then applies only to that
  // folder's direct entries.
  if (has_wildcards(operand)) {
    PatternParts parts = split_pattern(operand);
    auto folder = context.resolve(parts.folder, Access::kWrite);
    if (!folder) return;
    if (!is_folder(*folder)) {
      context.error("The system cannot find the path specified.");
      return;
    }
    delete_matching(context, *folder, parts.name);
    return;
  }
  auto path = resolve_entry(context, operand);
  if (!path) return;
  // Existence is tested with lstat before the folder test, so a link whose target is gone is
  // unlinked rather than reported missing, and a link to a folder is unlinked instead of the
  // folder being emptied.
  if (!entry_exists(*path)) {
    context.error("Could Not Find " + path->string());
  } else if (is_real_folder(*path)) {
    // A folder named alone stands for the files in it.
    delete_matching(context, *path, "*");
  } else {
    delete_file(context, *path);
  }
}

void make_folder(const CommandContext& context, std::string_view operand) {
  auto path = context.resolve(operand, Access::kWrite);
  if (!path) return;
  // Anything already there, a link whose target is gone included, is reported with the operand as
  // typed.
  if (entry_exists(*path)) {
    context.error("A subdirectory or file " + std::string(operand) + " already exists.");
    return;
  }
  // Only the last component is created. A missing or non-folder parent gives ENOENT or ENOTDIR and
  // maps to path not found; any other failure maps to Access is denied.
  if (::mkdir(path->c_str(), 0755) == 0) return;
  context.error(errno == ENOENT || errno == ENOTDIR ? "The system cannot find the path specified."
                                                    : "Access is denied.");
}

void remove_folder(const CommandContext& context, std::string_view operand) {
  auto path = context.resolve(operand, Access::kWrite);
  if (!path) return;
  // The root itself is refused before any file system call.
  if (*path == context.root) {
    context.error(
        "The process cannot access the file because it is being used by another process.");
    return;
  }
  if (!entry_exists(*path)) {
    context.error("The system cannot find the file specified.");
    return;
  }
  // A link to a folder is not a folder here, so rd never removes through a link.
  if (!is_real_folder(*path)) {
    context.error("The directory name is invalid.");
    return;
  }
  if (::rmdir(path->c_str()) == 0) return;
  // Systems report a non-empty folder as ENOTEMPTY or EEXIST; both map to not empty.
  context.error(errno == ENOTEMPTY || errno == EEXIST ? "The directory is not empty."
                                                      : "Access is denied.");
}

// A new name is one entry of the old name's folder: a backslash in it is
// part of the name, as on this platform any byte but "/" may be.
bool is_bare_name(std::string_view name) {
  // E.g. "b.txt" and "a\b" pass; "sub/b.txt", "." and "" fail.
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos;
}

// Whether another entry of folder has new_name in any case.
bool name_taken(const std::filesystem::path& folder, std::string_view old_name,
                std::string_view new_name) {
  for (const FolderEntry& entry : list_folder(folder)) {
    // The old entry is excluded, so changing only the case of a name, as "a.txt" to "A.TXT", is
    // not a clash.
    if (entry.name != old_name && equal_ignoring_case(entry.name, new_name)) return true;
  }
  return false;
}

bool rename_without_replacing(const std::filesystem::path& from, const std::filesystem::path& to) {
  // RENAME_NOREPLACE makes the kernel refuse an existing target as part of the rename; EEXIST and
  // other errors return false.
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  // Only EINVAL or ENOSYS, meaning the flag or call is unsupported, fall back to a plain rename.
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without that flag: the folder was checked just before.
  return ::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace

void run_del(CommandContext& context, std::span<const std::string> words) {
  auto arguments = split_arguments(context, words, "qf");
  if (!has_operands(context, arguments)) return;
  for (const std::string& operand : arguments->operands)
    delete_operand(context, operand);
}

void run_md(CommandContext& context, std::span<const std::string> words) {
  auto arguments = split_arguments(context, words, "");
  if (!has_operands(context, arguments)) return;
  for (const std::string& operand : arguments->operands)
    make_folder(context, operand);
}

void run_rd(CommandContext& context, std::span<const std::string> words) {
  auto arguments = split_arguments(context, words, "");
  if (!has_operands(context, arguments)) return;
  for (const std::string& operand : arguments->operands)
    remove_folder(context, operand);
}

void run_rename(CommandContext& context, std::span<const std::string> words) {
  auto arguments = split_arguments(context, words, "");
  if (!arguments) return;
  const auto& operands = arguments->operands;
  // Exactly two operands, and the new name must be a bare name, so a rename never moves an entry
  // to another folder.
  if (operands.size() != 2 || !is_bare_name(operands[1])) {
    context.error("The syntax of the command is incorrect.");
    return;
  }
  auto old_path = resolve_entry(context, operands[0]);
  if (!old_path) return;
  if (*old_path == context.root) {
    context.error("Access is denied.");
    return;
  }
  if (!entry_exists(*old_path)) {
    context.error("The system cannot find the file specified.");
    return;
  }
  std::string old_name = old_path->filename().string();
  const std::string& new_name = operands[1];
  // An identical name is a silent success; a change of case only still goes through name_taken and
  // the rename.
  if (new_name == old_name) return;
  std::filesystem::path folder = old_path->parent_path();
  // name_taken catches clashes that differ only in case, which the kernel would not see;
  // rename_without_replacing catches an exact name that appeared after the check.
  if (name_taken(folder, old_name, new_name) ||
      !rename_without_replacing(*old_path, folder / new_name)) {
    context.error("A duplicate file name exists, or the file cannot be found.");
  }
}

}  // namespace docbase
