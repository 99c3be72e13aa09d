#include "platform/positioned_reader.h"

#include "platform/file_io.h"

namespace docbase {

PositionedReader::PositionedReader(const std::filesystem::path& path)
    : name_(path.native()), fd_(open_for_reading(path)) {}

PositionedReader::~PositionedReader() {
  if (fd_ >= 0) close_read(fd_);
}

std::size_t PositionedReader::read(std::uint64_t offset, char* data, std::size_t size) {
  std::size_t done = 0;
  while (fd_ >= 0 && done < size) {
    std::size_t got = read_some_at(fd_, data + done, size - done, offset + done, name_);
    if (got == 0) break;
    done += got;
  }
  return done;
}

void PositionedReader::read_exactly(std::uint64_t offset, char* data, std::size_t size) {
  if (read(offset, data, size) < size) {
    file_failure("read", name_, "it is shorter than it was when the run wrote or read it");
  }
}

}  // namespace docbase
