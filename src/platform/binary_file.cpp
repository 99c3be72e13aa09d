/*
 * Writes go through a buffer of about 1 MiB that flush hands to write_fully; reads go through a 1
 * MiB buffer that refill fills with read_some. A descriptor below zero marks a closed writer, or a
 * reader with nothing to read.
 */
#include "platform/binary_file.h"

#include <algorithm>
#include <exception>

#include "platform/file_io.h"
#include "platform/record_file.h"

namespace docbase {
namespace {

constexpr std::size_t kReadBuffer = std::size_t{1} << 20;

}  // namespace

BinaryWriter::BinaryWriter(const std::filesystem::path& path)
    : BinaryWriter(open_for_writing(path), path.native()) {}

BinaryWriter::BinaryWriter(int fd, std::string name) : name_(std::move(name)), fd_(fd) {
  buffer_.reserve(kFlushAt + 64);
}

BinaryWriter::~BinaryWriter() {
  if (fd_ < 0) return;
  // A writer dropped while still open is reported only when no exception is unwinding; otherwise
  // its descriptor is just closed.
  if (std::uncaught_exceptions() == 0) writer_dropped_open(name_);
  close_read(fd_);
}

void BinaryWriter::flush() {
  if (fd_ < 0) writer_used_closed(name_);
  write_fully(fd_, buffer_, name_);
  flushed_ += buffer_.size();
  buffer_.clear();
}

void BinaryWriter::close() {
  if (fd_ < 0) return;
  flush();
  int fd = fd_;
  // fd_ is set to -1 before close_written, so the destructor never closes this descriptor a second
  // time.
  fd_ = -1;
  close_written(fd, name_);
}

BinaryReader::BinaryReader(const std::filesystem::path& path)
    : BinaryReader(open_for_reading(path), path.native()) {}

BinaryReader::BinaryReader(int fd, std::string name) : name_(std::move(name)), fd_(fd) {
  // A -1 descriptor gets no buffer; refill then returns false, so every read sees the end of the
  // file.
  if (fd_ >= 0) buffer_.reset(new char[kReadBuffer]);
}

BinaryReader::~BinaryReader() {
  if (fd_ >= 0) close_read(fd_);
}

bool BinaryReader::refill() {
  if (fd_ < 0) return false;
  std::size_t got = read_some(fd_, buffer_.get(), kReadBuffer, name_);
  if (got == 0) return false;
  position_ = 0;
  filled_ = got;
  return true;
}

void BinaryReader::bytes(std::string& text) {
  std::uint64_t length = number();
  text.clear();
  while (text.size() < length) {
    // When the file ends inside a string, text keeps the bytes read so far, shorter than length.
    if (position_ == filled_ && !refill()) return;
    std::size_t take = std::min<std::uint64_t>(length - text.size(), filled_ - position_);
    text.append(buffer_.get() + position_, take);
    position_ += take;
  }
}

bool BinaryReader::raw(void* data, std::size_t size) {
  auto* out = static_cast<char*>(data);
  while (size > 0) {
    if (position_ == filled_ && !refill()) return false;
    std::size_t take = std::min(size, filled_ - position_);
    std::copy_n(buffer_.get() + position_, take, out);
    position_ += take;
    out += take;
    size -= take;
  }
  return true;
}

}  // namespace docbase
