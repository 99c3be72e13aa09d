/*
 * Lists a folder's entries, without "." and "..", as FolderEntry values sorted by name_order_less.
 * The kind comes from readdir's d_type, or from a no-follow fstatat when the file system leaves it
 * unknown. A link also records the kind of its target. A missing folder yields an empty list; any
 * other failure to open or read it ends the run through file_failure.
 */
#include "platform/folder_entries.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "platform/file_io.h"
#include "platform/names.h"
#include "platform/system_calls.h"

namespace docbase {
namespace {

// The kind of what a link leads to: a folder, a plain file, or anything else.
void follow_link(int folder_fd, const char* name, FolderEntry& entry) {
  struct stat info {};
  // A link whose target is gone keeps both flags false, as make_entry set them.
  if (::fstatat(folder_fd, name, &info, 0) != 0) return;
  entry.is_folder = S_ISDIR(info.st_mode);
  entry.is_regular = S_ISREG(info.st_mode);
}

FolderEntry make_entry(int folder_fd, const dirent& found) {
  FolderEntry entry{found.d_name};
  unsigned char type = found.d_type;
  if (type == DT_UNKNOWN) {
    struct stat info {};
    if (::fstatat(folder_fd, found.d_name, &info, AT_SYMLINK_NOFOLLOW) == 0) {
      // Anything that is not a link, folder or regular file maps to DT_FIFO, so it reads as none
      // of the three; if fstatat fails, the type stays unknown with the same result.
      type = S_ISLNK(info.st_mode)   ? DT_LNK
             : S_ISDIR(info.st_mode) ? DT_DIR
             : S_ISREG(info.st_mode) ? DT_REG
                                     : DT_FIFO;
    }
  }
  entry.is_link = type == DT_LNK;
  entry.is_folder = type == DT_DIR;
  entry.is_regular = type == DT_REG;
  if (entry.is_link) follow_link(folder_fd, found.d_name, entry);
  return entry;
}

}  // namespace

std::vector<FolderEntry> list_folder(const std::filesystem::path& folder) {
  std::vector<FolderEntry> entries;
  DIR* stream = sys::opendir(folder.c_str());
  if (stream == nullptr) {
    if (errno == ENOENT || errno == ENOTDIR) return entries;
    file_failure("list", folder.native(), errno);
  }
  int folder_fd = ::dirfd(stream);
  for (;;) {
    // Cleared on each pass because readdir returns null both at the end and on error, and only
    // errno tells them apart.
    errno = 0;
    const dirent* found = ::readdir(stream);
    if (found == nullptr) break;
    std::string_view name = found->d_name;
    if (name == "." || name == "..") continue;
    entries.push_back(make_entry(folder_fd, *found));
  }
  // Saved before closedir, which may change errno.
  int error = errno;
  ::closedir(stream);
  if (error != 0) file_failure("list", folder.native(), error);
  std::sort(entries.begin(), entries.end(), [](const FolderEntry& a, const FolderEntry& b) {
    return name_order_less(a.name, b.name);
  });
  return entries;
}

}  // namespace docbase
