#pragma once
#include <filesystem>
#include <string>

namespace docbase {

// Holds a working folder for one run: an exclusive flock on a file of that
// folder. The system releases it when the holder ends, however it ends, so a
// killed run blocks nobody; the file it leaves is taken over by the next run.
class FolderLock {
 public:
  enum class State {
    kHeld,
    kBusy,      // another process holds it
    kNotAFile,  // something else than a plain file stands at its name
    kFailed,    // it could not be made or locked
  };

  // Tries once and never waits: not even on a pipe standing at its name.
  explicit FolderLock(std::filesystem::path file);
  // Removes the file while still holding it, so that a completed run leaves
  // nothing behind, then releases it.
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  State state() const { return state_; }
  // The system's reason when the file could not be made or locked; what
  // stands there instead of a file.
  const std::string& reason() const { return reason_; }

 private:
  std::filesystem::path file_;
  int fd_ = -1;
  State state_ = State::kFailed;
  std::string reason_;
};

}  // namespace docbase
