#pragma once
#include <dirent.h>
#include <sys/types.h>

#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace docbase {

// The file system calls of the program, in one place: every platform file
// that touches the file system goes through these, so that a test can make
// any of them fail as a full disk, a lack of file handles or a second file
// system would, and see what the program makes of it.
namespace sys {

int open(const char* path, int flags, mode_t mode = 0);
ssize_t read(int fd, void* data, std::size_t size);
// A read at offset that leaves the descriptor's own offset where it was;
// a planted read fault hits it as it hits read.
ssize_t pread(int fd, void* data, std::size_t size, off_t offset);
ssize_t write(int fd, const void* data, std::size_t size);
// Cuts the file back to size and goes on writing there; a planted write
// fault hits it as it hits write.
int truncate_to(int fd, off_t size);
int close(int fd);
int unlink(const char* path);
int rename(const char* from, const char* to);
int link(const char* from, const char* to);
int mkdir(const char* path, mode_t mode);
int rmdir(const char* path);
DIR* opendir(const char* path);

}  // namespace sys

// The calls a planted fault can hit.
enum class SystemCall {
  kOpen,
  kRead,
  kWrite,
  kClose,
  kUnlink,
  kRename,
  kLink,
  kMkdir,
  kRmdir,
  kOpenFolder
};

// One failure a test plants: the nth call of its kind (counted from 1, from
// when the plan was made) fails with error; with every set, that call and
// every later one do. A path part narrows the count to calls on paths that
// hold it; a read, write or close goes by the path its descriptor was opened
// with while the plan was in force.
struct PlantedFault {
  PlantedFault(SystemCall call_in, int error_in, long long nth_in = 1, bool every_in = false,
               std::string path_part_in = {})
      : call(call_in),
        error(error_in),
        nth(nth_in),
        every(every_in),
        path_part(std::move(path_part_in)) {}
  SystemCall call = SystemCall::kOpen;
  int error = 0;
  long long nth = 1;
  bool every = false;
  std::string path_part;
};

// Plants faults for as long as it lives; one plan at a time. Safe to use
// while other threads make calls.
class FaultPlan {
 public:
  explicit FaultPlan(std::vector<PlantedFault> faults);
  ~FaultPlan();
  FaultPlan(const FaultPlan&) = delete;
  FaultPlan& operator=(const FaultPlan&) = delete;

  // The error the call fails with, or 0 when it goes through.
  int error_for(SystemCall call, const char* path);
  int error_for(SystemCall call, int fd);
  // What a descriptor was opened on, for the calls made on it later.
  void opened(int fd, const char* path);
  void closed(int fd);

 private:
  struct Planted;
  std::vector<Planted> planted_;
  std::unordered_map<int, std::string> paths_;  // of the descriptors opened
};

}  // namespace docbase
