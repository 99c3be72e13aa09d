#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace docbase {

// One entry of a folder. A symbolic link counts as what it leads to.
struct FolderEntry {
  std::string name;
  bool is_folder = false;
  bool is_link = false;
  bool is_regular = false;  // a plain file, not a pipe, a device or a socket
};

// The entries of a folder in listing order, "." and ".." left out; empty when
// the folder is not there, and any other failure to read it ends the run.
// One scan of the folder.
std::vector<FolderEntry> list_folder(const std::filesystem::path& folder);

}  // namespace docbase
