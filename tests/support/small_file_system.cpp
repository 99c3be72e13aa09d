/*
 * Mounts a tmpfs capped in bytes and inodes on a folder while the object lives; the destructor
 * unmounts only what the constructor mounted.
 */
#include "support/small_file_system.h"

#include <sys/mount.h>

#include <string>

namespace docbase {

SmallFileSystem::SmallFileSystem(const std::filesystem::path& folder, std::uint64_t bytes,
                                 std::uint64_t inodes)
    : folder_(folder) {
  std::filesystem::create_directories(folder);
  std::string options = "size=" + std::to_string(bytes) + ",nr_inodes=" + std::to_string(inodes);
  // A failed mount, for example without the right to mount, leaves mounted_ false instead of
  // throwing.
  mounted_ = ::mount("docbase_test", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

SmallFileSystem::~SmallFileSystem() {
  if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
}

}  // namespace docbase
