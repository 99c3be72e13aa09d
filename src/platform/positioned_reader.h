#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace docbase {

// A file read at any offset: bytes read once already and needed again, such
// as a line too long to be held, read in pieces as often as a pass needs it.
// A file that is not there reads as empty; any other failure to open or read
// it ends the run (file_io.h).
class PositionedReader {
 public:
  explicit PositionedReader(const std::filesystem::path& path);
  ~PositionedReader();
  PositionedReader(const PositionedReader&) = delete;
  PositionedReader& operator=(const PositionedReader&) = delete;

  // Up to size bytes from offset on into data; fewer only at the end of the file.
  std::size_t read(std::uint64_t offset, char* data, std::size_t size);
  // Exactly size bytes: bytes the run wrote and reads again, so a file that
  // ends before them changed under the run, which ends naming it.
  void read_exactly(std::uint64_t offset, char* data, std::size_t size);

 private:
  std::string name_;
  int fd_ = -1;
};

}  // namespace docbase
