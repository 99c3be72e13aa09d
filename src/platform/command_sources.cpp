/*
 * Turns a copy or move source operand into the files it takes: one named file, every regular file
 * of a named folder, or the regular files of a folder that match a wildcard pattern. find_sources
 * resolves names through the context for reading, and files_in scans a folder and builds each
 * shown name from the folder as the user wrote it. Every failure prints its message through
 * context.error and gives nothing.
 */
#include "platform/command_sources.h"

#include <sys/stat.h>

#include "platform/file_io.h"
#include "platform/folder_entries.h"
#include "platform/wildcards.h"

namespace docbase {
namespace {

std::string shown_name(std::string_view written_folder, std::string_view name) {
  std::string shown(written_folder);
  // A separator is added only after a non-empty folder that lacks one: "out" and "a.htm" give
  // "out\a.htm", an empty folder gives "a.htm".
  if (!shown.empty() && shown.back() != '\\' && shown.back() != '/') shown.push_back('\\');
  return shown + std::string(name);
}

std::optional<SourceSet> files_in(const CommandContext& context,
                                  const std::filesystem::path& folder, std::string_view pattern,
                                  std::string_view written_folder) {
  // Listed, so that a folder's or pattern's files are named as they are taken.
  SourceSet set{{}, true};
  for (const FolderEntry& entry : list_folder(folder)) {
    // A pipe or a device among the files would block the copy or never end it.
    if (!entry.is_folder && matches_wildcard(pattern, entry.name) &&
        kind_of(folder / entry.name) == FileKind::kRegular)
      set.files.push_back({folder / entry.name, shown_name(written_folder, entry.name)});
  }
  if (set.files.empty()) {
    context.error("The system cannot find the file specified.");
    return std::nullopt;
  }
  return set;
}

}  // namespace

std::optional<SourceSet> find_sources(const CommandContext& context, std::string_view source) {
  if (!has_wildcards(source)) {
    auto path = context.resolve(source, Access::kRead);
    if (!path) return std::nullopt;
    struct stat info {};
    if (::stat(path->c_str(), &info) != 0) {
      // An existing parent folder means only the file itself is missing.
      context.error(is_folder(path->parent_path()) ? "The system cannot find the file specified."
                                                   : "The system cannot find the path specified.");
      return std::nullopt;
    }
    // A folder stands for all its files, shown under the folder as written.
    if (S_ISDIR(info.st_mode)) return files_in(context, *path, "*", source);
    return SourceSet{{{*path, std::string(source)}}, false};
  }
  PatternParts parts = split_pattern(source);
  auto folder = context.resolve(parts.folder, Access::kRead);
  if (!folder) return std::nullopt;
  if (!is_folder(*folder)) {
    context.error("The system cannot find the path specified.");
    return std::nullopt;
  }
  return files_in(context, *folder, parts.name, parts.folder);
}

std::string_view without_trailing_separators(std::string_view name) {
  // Size above one keeps a lone "\" or "/" whole.
  while (name.size() > 1 && (name.back() == '\\' || name.back() == '/'))
    name.remove_suffix(1);
  return name;
}

}  // namespace docbase
