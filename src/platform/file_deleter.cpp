#include "platform/file_deleter.h"

#include <unistd.h>

#include "platform/file_io.h"
#include "platform/names.h"

namespace docbase {

const FileDeleter::Folder& FileDeleter::folder(const std::string& written) {
  auto [at, fresh] = folders_.try_emplace(written);
  Folder& found = at->second;
  if (!fresh) return found;
  auto path = resolve_name(root_, written, Access::kWrite);
  if (!path || !is_folder(*path)) return found;
  found.path = *path;
  found.entries = list_folder(found.path);
  found.index = std::make_unique<FolderIndex>(found.entries);
  return found;
}

void FileDeleter::remove(std::string_view name) {
  std::size_t separator = name.find_last_of("\\/");
  std::string written_folder(separator == std::string_view::npos ? "" : name.substr(0, separator));
  std::string_view leaf = separator == std::string_view::npos ? name : name.substr(separator + 1);
  const Folder& holder = folder(written_folder);
  const FolderEntry* entry = holder.index && !leaf.empty() && leaf != "." && leaf != ".."
                                 ? holder.index->find(leaf)
                                 : nullptr;
  if (entry != nullptr) {
    remove_resolved(holder.path / entry->name);
    return;
  }
  // A name whose file name holds a backslash, or one not in its folder's
  // listing: resolved on its own.
  if (auto path = resolve_name(root_, name, Access::kWrite)) remove_resolved(*path);
}

void FileDeleter::remove_resolved(const std::filesystem::path& path) {
  // Folders are not files: unlink leaves a listed folder, as the original
  // platform does.
  ::unlink(path.c_str());
}

}  // namespace docbase
