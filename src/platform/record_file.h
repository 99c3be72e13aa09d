#pragma once
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_io.h"

namespace docbase {

// Buffered bytes of one file; a file that cannot be opened reads as empty.
class ByteSource {
 public:
  explicit ByteSource(const std::filesystem::path& path);
  ~ByteSource();
  ByteSource(const ByteSource&) = delete;
  ByteSource& operator=(const ByteSource&) = delete;

  bool is_open() const { return fd_ >= 0; }
  bool at_end() { return position_ == filled_ && !refill(); }
  // The next byte, or -1 at the end; peek does not consume it.
  int peek() { return at_end() ? -1 : static_cast<unsigned char>(buffer_[position_]); }
  int get() { return at_end() ? -1 : static_cast<unsigned char>(buffer_[position_++]); }
  // Appends bytes up to (not including) the first byte for which stop is true.
  template <typename Stop>
  void take_until(std::string& out, Stop stop);
  // Appends bytes up to (not including) the next CR or LF, found with memchr.
  void take_until_line_break(std::string& out);
  void rewind();
  void close();

 private:
  bool refill();
  int fd_ = -1;
  std::unique_ptr<char[]> buffer_;
  std::size_t capacity_ = 0;
  std::size_t position_ = 0;
  std::size_t filled_ = 0;
};

template <typename Stop>
void ByteSource::take_until(std::string& out, Stop stop) {
  while (!at_end()) {
    std::size_t start = position_;
    while (position_ < filled_ && !stop(static_cast<unsigned char>(buffer_[position_]))) {
      ++position_;
    }
    out.append(buffer_.get() + start, position_ - start);
    if (position_ < filled_) return;
  }
}

// One line after another; a line ends at CR LF, LF or CR, and the last needs no break.
class LineReader {
 public:
  explicit LineReader(const std::filesystem::path& path) : source_(path) {}
  bool is_open() const { return source_.is_open(); }
  bool at_end() { return source_.at_end(); }
  // The next line without its break; an empty line at the end of the file.
  std::string read_line();
  // False at the end of the file, where nothing is read.
  bool read_line(std::string& line);
  void rewind() { source_.rewind(); }
  void close() { source_.close(); }

 private:
  ByteSource source_;
};

// Fields of double-quoted, comma-separated records, read one field at a time:
// a line break ends a field as a comma does. Values of any length are read whole.
class RecordReader {
 public:
  explicit RecordReader(const std::filesystem::path& path) : source_(path) {}
  bool is_open() const { return source_.is_open(); }
  bool at_end() { return source_.at_end(); }
  std::string read_field();
  void read_field(std::string& value);
  // Reads fields.size() fields one after another.
  void read_fields(std::span<std::string> fields);
  void rewind() { source_.rewind(); }
  void close() { source_.close(); }

 private:
  ByteSource source_;
};

// The first field of a typed line, by the record reading rules, cut after limit bytes.
std::string first_field(std::string_view line, std::size_t limit = 4096);

// Buffered output ended by CR LF per line, failures handled as file_io.h
// decides. The program closes every writer it fills, so that a failure of
// its last write is reported; the destructor of a writer left open flushes
// and closes it without a word.
class LineWriter {
 public:
  enum class Mode { kCreate, kAppend };
  explicit LineWriter(const std::filesystem::path& path, Mode mode = Mode::kCreate);
  ~LineWriter();
  LineWriter(const LineWriter&) = delete;
  LineWriter& operator=(const LineWriter&) = delete;

  bool is_open() const { return fd_ >= 0; }
  // Pages are written a few bytes at a time: the common case stays inline.
  void write(std::string_view text) {
    if (text.size() < room()) {
      // An empty view may hold no pointer at all, which memcpy must not see.
      if (!text.empty()) std::memcpy(buffer_.get() + used_, text.data(), text.size());
      used_ += text.size();
      return;
    }
    write_through(text);
  }
  void write_line(std::string_view text = {}) {
    write(text);
    write("\r\n");
  }
  void number(std::uint64_t value) {
    char digits[24];
    write(std::string_view(
        digits, static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, value).ptr -
                                         digits)));
  }
  // Room for up to size bytes in the buffer, to be written straight into it
  // and then counted with advance(); nullptr when the file swallows what is
  // written or size exceeds the buffer: write piecewise then.
  char* room_for(std::size_t size) {
    if (size < room()) return buffer_.get() + used_;
    return make_room(size);
  }
  void advance(std::size_t size) { used_ += size; }
  void close();

 private:
  char* make_room(std::size_t size);
  static constexpr std::size_t kCapacity = std::size_t{1} << 16;
  std::size_t room() const { return buffer_ ? kCapacity - used_ : 0; }
  void write_through(std::string_view text);
  void flush_buffer();
  std::string name_;
  int fd_ = -1;
  std::unique_ptr<char[]> buffer_;  // only while the file is open
  std::size_t used_ = 0;
};

using RecordWriter = LineWriter;

// Line order: bytes compared as unsigned values, a line that begins another comes first.
inline int compare_lines(std::string_view a, std::string_view b) {
  return a.compare(b);
}

}  // namespace docbase
