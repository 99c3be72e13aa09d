#pragma once
#include <cstdint>
#include <filesystem>

namespace docbase {

// A file system of its own, small, mounted on a folder for as long as the
// object lives (tmpfs; needs the right to mount, see can_mount()).
class SmallFileSystem {
 public:
  SmallFileSystem(const std::filesystem::path& folder, std::uint64_t bytes, std::uint64_t inodes);
  ~SmallFileSystem();
  SmallFileSystem(const SmallFileSystem&) = delete;
  SmallFileSystem& operator=(const SmallFileSystem&) = delete;
  bool mounted() const { return mounted_; }

 private:
  std::filesystem::path folder_;
  bool mounted_ = false;
};

}  // namespace docbase
