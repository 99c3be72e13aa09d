#include "platform/record_file.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <utility>

#include "platform/system_calls.h"

namespace docbase {
namespace {

// Below the size from which the allocator maps memory anew for every buffer:
// pages are opened by the thousand.
constexpr std::size_t kReadBuffer = std::size_t{64} << 10;

}  // namespace

ByteSource::ByteSource(const std::filesystem::path& path, IfAbsent absent)
    : name_(path.native()), fd_(open_for_reading(path)) {
  if (fd_ < 0 && absent == IfAbsent::kFails) file_failure("read", name_, ENOENT);
  if (fd_ >= 0) buffer_.reset(new char[kReadBuffer]);
}

ByteSource::~ByteSource() {
  close();
}

void ByteSource::close() {
  if (fd_ >= 0) close_read(fd_);
  fd_ = -1;
  start_ = position_ = filled_ = 0;
}

bool ByteSource::refill() {
  if (fd_ < 0) return false;
  std::size_t got = read_some(fd_, buffer_.get(), kReadBuffer, name_);
  if (got == 0) return false;
  start_ += filled_;
  position_ = 0;
  filled_ = got;
  return true;
}

namespace {

// The length of the bytes up to the first CR or LF of text, or text's length.
std::size_t up_to_line_break(const char* text, std::size_t size) {
  const void* line_feed = std::memchr(text, '\n', size);
  std::size_t length = line_feed == nullptr
                           ? size
                           : static_cast<std::size_t>(static_cast<const char*>(line_feed) - text);
  const void* carriage_return = std::memchr(text, '\r', length);
  if (carriage_return == nullptr) return length;
  return static_cast<std::size_t>(static_cast<const char*>(carriage_return) - text);
}

}  // namespace

std::uint64_t ByteSource::take_until_line_break(std::string& out, std::size_t limit) {
  std::uint64_t taken = 0;
  while (!at_end()) {
    std::size_t length = up_to_line_break(buffer_.get() + position_, filled_ - position_);
    if (out.size() < limit)
      out.append(buffer_.get() + position_, std::min(length, limit - out.size()));
    position_ += length;
    taken += length;
    if (position_ < filled_) break;
  }
  return taken;
}

void ByteSource::take_until_line_break(std::string& out) {
  while (!at_end()) {
    std::size_t length = up_to_line_break(buffer_.get() + position_, filled_ - position_);
    out.append(buffer_.get() + position_, length);
    position_ += length;
    if (position_ < filled_) return;
  }
}

bool ByteSource::next_chunk(std::string_view& chunk) {
  if (at_end()) return false;
  chunk = std::string_view(buffer_.get() + position_, filled_ - position_);
  position_ = filled_;
  return true;
}

void ByteSource::rewind() {
  if (fd_ < 0) return;
  if (::lseek(fd_, 0, SEEK_SET) != 0) file_failure("read", name_, errno);
  start_ = position_ = filled_ = 0;
}

std::string LineReader::read_line() {
  std::string line;
  read_line(line);
  return line;
}

bool LineReader::read_line(std::string& line) {
  line.clear();
  if (source_.at_end()) return false;
  source_.take_until_line_break(line);
  if (source_.get() == '\r' && source_.peek() == '\n') source_.get();
  return true;
}

bool LineReader::read_line(std::string& line, std::size_t limit, LineSpan& span) {
  line.clear();
  if (source_.at_end()) return false;
  span.offset = source_.offset();
  span.length = source_.take_until_line_break(line, limit);
  if (span.length > limit) line.clear();
  if (source_.get() == '\r' && source_.peek() == '\n') source_.get();
  return true;
}

std::string first_field(std::string_view line, std::size_t limit) {
  std::size_t at = line.find_first_not_of(" \t");
  if (at == std::string_view::npos) return {};
  line.remove_prefix(at);
  std::size_t end = 0;
  if (line.front() == '"') {
    // A quoted value runs to its closing quote, commas and blanks kept.
    line.remove_prefix(1);
    end = line.find_first_of("\"\r\n");
  } else {
    end = line.find_first_of(",\r\n");
  }
  std::string value(line.substr(0, std::min(end, line.size())));
  if (value.size() > limit) value.resize(limit);
  return value;
}

LineWriter::LineWriter(const std::filesystem::path& path, WriteBehind* behind)
    : name_(path.native()),
      behind_(behind),
      buffer_(behind ? behind->buffer() : std::unique_ptr<char[]>(new char[kCapacity])),
      fd_(open_for_writing(path)) {}

LineWriter::~LineWriter() {
  if (fd_ < 0) return;
  if (std::uncaught_exceptions() == 0) writer_dropped_open(name_);
  // The run is ending: what is buffered is not needed any more.
  if (behind_) {
    behind_->drop(fd_);
  } else {
    close_read(fd_);
  }
}

// The text does not fit what is left of the buffer: the buffer goes first,
// then a text as large as the buffer goes straight to the file, or, written
// behind, through the buffers.
void LineWriter::write_through(std::string_view text) {
  if (fd_ < 0) writer_used_closed(name_);
  if (behind_) {
    while (!text.empty()) {
      if (room() == 0) flush_buffer();
      std::size_t size = std::min(room(), text.size());
      std::memcpy(buffer_.get() + used_, text.data(), size);
      used_ += size;
      text.remove_prefix(size);
    }
    return;
  }
  flush_buffer();
  if (text.size() < kCapacity) {
    if (!text.empty()) std::memcpy(buffer_.get(), text.data(), text.size());
    used_ = text.size();
    return;
  }
  write_fully(fd_, text, name_);
  flushed_ += text.size();
}

char* LineWriter::make_room(std::size_t size) {
  if (fd_ < 0) writer_used_closed(name_);
  if (size >= kCapacity) return nullptr;
  flush_buffer();
  return buffer_.get();
}

void LineWriter::flush_buffer() {
  if (!behind_) {
    write_fully(fd_, std::string_view(buffer_.get(), used_), name_);
  } else if (used_ > 0) {
    buffer_ = behind_->write(fd_, name_, std::move(buffer_), used_);
  }
  flushed_ += used_;
  used_ = 0;
}

void LineWriter::take_back(std::uint64_t size) {
  if (fd_ < 0) writer_used_closed(name_);
  if (size >= flushed_ + used_) return;
  if (size >= flushed_) {
    used_ = static_cast<std::size_t>(size - flushed_);
    return;
  }
  used_ = 0;
  // What is taken back must be in the file first.
  if (behind_) behind_->finish();
  truncate_written(fd_, size, name_);
  flushed_ = size;
}

void LineWriter::close() {
  if (fd_ < 0) return;
  // A file handed over in part is closed behind its bytes; one that fits
  // its buffer is written and closed here, a single descriptor open for it.
  if (behind_ && flushed_ > 0) {
    flush_buffer();
    behind_->close(std::exchange(fd_, -1), name_, std::move(buffer_));
    return;
  }
  write_fully(fd_, std::string_view(buffer_.get(), used_), name_);
  flushed_ += used_;
  used_ = 0;
  int fd = std::exchange(fd_, -1);
  if (behind_) {
    behind_->give_back(std::move(buffer_));
  } else {
    buffer_.reset();
  }
  close_written(fd, name_);
}

void writer_used_closed(std::string_view name) {
  std::fprintf(stderr, "Internal fault: %.*s was written after its close.\n",
               static_cast<int>(name.size()), name.data());
  std::abort();
}

void writer_dropped_open(std::string_view name) {
  std::fprintf(stderr, "Internal fault: %.*s was left unclosed, its last bytes unwritten.\n",
               static_cast<int>(name.size()), name.data());
  std::abort();
}

}  // namespace docbase
