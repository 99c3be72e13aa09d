#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/folder_entries.h"

namespace docbase {

// Deletes files named as the command interpreter names them: relative to the
// root or a full path in it, folders separated by "\" or "/", letter case
// ignored (a name's own spelling first, else the first case variant). Each
// folder is scanned once however many of its files go, where resolving every
// name on its own would scan or probe it per file. A folder is never deleted,
// and a name that would leave the root or names nothing is passed over, as a
// name that cannot be deleted is.
class FileDeleter {
 public:
  explicit FileDeleter(std::filesystem::path root) : root_(std::move(root)) {}
  void remove(std::string_view name);

 private:
  struct Folder {
    std::filesystem::path path;  // empty when the folder leaves the root or is not there
    std::vector<FolderEntry> entries;
    std::unique_ptr<FolderIndex> index;
  };
  const Folder& folder(const std::string& written);
  void remove_resolved(const std::filesystem::path& path);

  std::filesystem::path root_;
  std::map<std::string, Folder> folders_;  // by the folder part as written
};

}  // namespace docbase
