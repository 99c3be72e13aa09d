#include "platform/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace docbase {
namespace {

constexpr std::size_t kReadBuffer = 1 << 18;

bool is_line_break(int c) {
  return c == '\r' || c == '\n';
}

template <typename Source>
void skip_blanks_and_tabs(Source& source) {
  while (source.peek() == ' ' || source.peek() == '\t')
    source.get();
}

template <typename Source>
void consume_line_break(Source& source) {
  int c = source.peek();
  if (c == '\r') {
    source.get();
    if (source.peek() == '\n') source.get();
  } else if (c == '\n') {
    source.get();
  }
}

template <typename Source>
void read_one_field(Source& source, std::string& value) {
  value.clear();
  skip_blanks_and_tabs(source);
  if (source.at_end()) return;
  if (source.peek() == '"') {
    source.get();
    source.take_until(value, [](int c) { return c == '"' || is_line_break(c); });
    if (source.peek() == '"') {
      source.get();
      skip_blanks_and_tabs(source);
      if (source.peek() == ',') {
        source.get();
        return;
      }
    }
    consume_line_break(source);
    return;
  }
  source.take_until(value, [](int c) { return c == ',' || is_line_break(c); });
  if (source.peek() == ',') {
    source.get();
    return;
  }
  consume_line_break(source);
}

// The same reading rules over a string, for typed lines.
class TextSource {
 public:
  explicit TextSource(std::string_view text) : text_(text) {}
  bool at_end() const { return position_ >= text_.size(); }
  int peek() const { return at_end() ? -1 : static_cast<unsigned char>(text_[position_]); }
  int get() { return at_end() ? -1 : static_cast<unsigned char>(text_[position_++]); }
  template <typename Stop>
  void take_until(std::string& out, Stop stop) {
    while (!at_end() && !stop(peek()))
      out.push_back(static_cast<char>(get()));
  }

 private:
  std::string_view text_;
  std::size_t position_ = 0;
};

}  // namespace

ByteSource::ByteSource(const std::filesystem::path& path) : fd_(open_for_reading(path)) {
  if (fd_ < 0) return;
  // Small files (id files come by the thousand) get a small buffer, uninitialised.
  struct stat info {};
  std::size_t wanted = kReadBuffer;
  if (::fstat(fd_, &info) == 0 && S_ISREG(info.st_mode)) {
    wanted = std::clamp<std::size_t>(static_cast<std::size_t>(info.st_size) + 1, 4096, kReadBuffer);
  }
  buffer_.reset(new char[wanted]);
  capacity_ = wanted;
}

ByteSource::~ByteSource() {
  close();
}

void ByteSource::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  position_ = filled_ = 0;
}

bool ByteSource::refill() {
  if (fd_ < 0) return false;
  for (;;) {
    ssize_t got = ::read(fd_, buffer_.get(), capacity_);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;  // an unreadable rest reads as the end of the file
    position_ = 0;
    filled_ = static_cast<std::size_t>(got);
    return true;
  }
}

void ByteSource::take_until_line_break(std::string& out) {
  while (!at_end()) {
    const char* start = buffer_.get() + position_;
    std::size_t left = filled_ - position_;
    const void* line_feed = std::memchr(start, '\n', left);
    std::size_t length =
        line_feed == nullptr
            ? left
            : static_cast<std::size_t>(static_cast<const char*>(line_feed) - start);
    const void* carriage_return = std::memchr(start, '\r', length);
    if (carriage_return != nullptr)
      length = static_cast<std::size_t>(static_cast<const char*>(carriage_return) - start);
    out.append(start, length);
    position_ += length;
    if (position_ < filled_) return;
  }
}

void ByteSource::rewind() {
  if (fd_ < 0) return;
  ::lseek(fd_, 0, SEEK_SET);
  position_ = filled_ = 0;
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
  consume_line_break(source_);
  return true;
}

std::string RecordReader::read_field() {
  std::string value;
  read_field(value);
  return value;
}

void RecordReader::read_field(std::string& value) {
  read_one_field(source_, value);
}

void RecordReader::read_fields(std::span<std::string> fields) {
  for (auto& field : fields)
    read_one_field(source_, field);
}

std::string first_field(std::string_view line, std::size_t limit) {
  TextSource source(line);
  std::string value;
  read_one_field(source, value);
  if (value.size() > limit) value.resize(limit);
  return value;
}

LineWriter::LineWriter(const std::filesystem::path& path, Mode mode)
    : name_(path.string()), fd_(open_for_writing(path, mode == Mode::kAppend)) {
  if (fd_ >= 0) buffer_.reset(new char[kCapacity]);
}

LineWriter::~LineWriter() {
  if (fd_ < 0) return;
  try {
    flush_buffer();
  } catch (const WriteError&) {
    return;  // the failed flush has closed the file
  }
  ::close(fd_);
}

// The text does not fit what is left of the buffer: the buffer goes first,
// then a text as large as the buffer goes straight to the file.
void LineWriter::write_through(std::string_view text) {
  if (fd_ < 0) return;
  flush_buffer();
  if (text.size() < kCapacity) {
    if (!text.empty()) std::memcpy(buffer_.get(), text.data(), text.size());
    used_ = text.size();
    return;
  }
  try {
    write_fully(fd_, text, name_);
  } catch (const WriteError&) {
    ::close(fd_);
    fd_ = -1;
    buffer_.reset();
    throw;
  }
}

char* LineWriter::make_room(std::size_t size) {
  if (fd_ < 0 || size >= kCapacity) return nullptr;
  flush_buffer();
  return buffer_.get();
}

void LineWriter::flush_buffer() {
  try {
    write_fully(fd_, std::string_view(buffer_.get(), used_), name_);
  } catch (const WriteError&) {
    ::close(fd_);
    fd_ = -1;
    buffer_.reset();
    used_ = 0;
    throw;
  }
  used_ = 0;
}

void LineWriter::close() {
  if (fd_ < 0) return;
  flush_buffer();
  int fd = fd_;
  fd_ = -1;
  buffer_.reset();
  close_written(fd, name_);
}

}  // namespace docbase
