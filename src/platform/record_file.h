#pragma once
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/file_io.h"
#include "platform/write_behind.h"

namespace docbase {

// Buffered bytes of one file; a file that is not there reads as empty, any
// other failure to open or read it ends the run (file_io.h).
class ByteSource {
 public:
  // What a file that is not there gives: an empty source, or the end of the run.
  enum class IfAbsent { kEmpty, kFails };
  explicit ByteSource(const std::filesystem::path& path, IfAbsent absent = IfAbsent::kEmpty);
  ~ByteSource();
  ByteSource(const ByteSource&) = delete;
  ByteSource& operator=(const ByteSource&) = delete;

  bool at_end() { return position_ == filled_ && !refill(); }
  // The next byte, or -1 at the end; peek does not consume it.
  int peek() { return at_end() ? -1 : static_cast<unsigned char>(buffer_[position_]); }
  int get() { return at_end() ? -1 : static_cast<unsigned char>(buffer_[position_++]); }
  // Appends bytes up to (not including) the next CR or LF, found with memchr.
  void take_until_line_break(std::string& out);
  // The same for at most limit bytes of out; the bytes beyond are passed
  // over. Gives the number of bytes up to the break, those passed over included.
  std::uint64_t take_until_line_break(std::string& out, std::size_t limit);
  // The offset in the file of the next byte.
  std::uint64_t offset() const { return start_ + position_; }
  // The bytes buffered next, as many as one read gave, consumed; false at the end.
  bool next_chunk(std::string_view& chunk);
  void rewind();
  void close();

 private:
  bool refill();
  std::string name_;
  int fd_ = -1;
  std::unique_ptr<char[]> buffer_;
  std::uint64_t start_ = 0;  // the offset in the file of buffer_[0]
  std::size_t position_ = 0;
  std::size_t filled_ = 0;
};

// Where a line stands in its file: the offset of its first byte and its
// length, its break not included.
struct LineSpan {
  std::uint64_t offset = 0;
  std::uint64_t length = 0;
};

// One line after another; a line ends at CR LF, LF or CR, and the last needs no break.
class LineReader {
 public:
  explicit LineReader(const std::filesystem::path& path) : source_(path) {}
  bool at_end() { return source_.at_end(); }
  // The next line without its break; an empty line at the end of the file.
  std::string read_line();
  // False at the end of the file, where nothing is read.
  bool read_line(std::string& line);
  // The same for a line of at most limit bytes; a longer one is passed over
  // and line left empty, to be read again in pieces where span says it stands.
  bool read_line(std::string& line, std::size_t limit, LineSpan& span);
  void rewind() { source_.rewind(); }
  void close() { source_.close(); }

 private:
  ByteSource source_;
};

// The first field of a typed line, by the reading rules of the program's
// record files (a double-quoted value, or the bytes up to a comma), cut
// after limit bytes.
std::string first_field(std::string_view line, std::size_t limit = 4096);

// Buffered output ended by CR LF per line. A failure to create, write or
// close the file ends the run naming it (file_io.h). Every writer is closed
// before it goes, which is where the outcome of its last bytes is known; one
// dropped open by an exception on its way loses what it buffered, and one
// dropped open otherwise is a fault of the program, which stops there.
class LineWriter {
 public:
  // With behind, full buffers are written on its thread and a failure
  // there is thrown at a later write or at close.
  explicit LineWriter(const std::filesystem::path& path, WriteBehind* behind = nullptr);
  ~LineWriter();
  LineWriter(const LineWriter&) = delete;
  LineWriter& operator=(const LineWriter&) = delete;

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
  // Bytes written so far, the buffered ones included.
  std::uint64_t size() const { return flushed_ + used_; }
  void number(std::uint64_t value) {
    char digits[24];
    write(std::string_view(
        digits, static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, value).ptr -
                                         digits)));
  }
  // Room for up to size bytes in the buffer, to be written straight into it
  // and then counted with advance(); nullptr when size exceeds the buffer:
  // write piecewise then.
  char* room_for(std::size_t size) {
    if (size < room()) return buffer_.get() + used_;
    return make_room(size);
  }
  void advance(std::size_t size) { used_ += size; }
  // Takes back what was written from size bytes on, whether it is still
  // buffered or in the file already.
  void take_back(std::uint64_t size);
  void close();

 private:
  char* make_room(std::size_t size);
  static constexpr std::size_t kCapacity = WriteBehind::kBufferBytes;
  std::size_t room() const { return buffer_ ? kCapacity - used_ : 0; }
  void write_through(std::string_view text);
  void flush_buffer();
  std::string name_;
  WriteBehind* behind_ = nullptr;
  // Made before the file is opened, so that no descriptor is left open when
  // there is no memory for it.
  std::unique_ptr<char[]> buffer_;  // only while the file is open
  int fd_ = -1;
  std::size_t used_ = 0;
  std::uint64_t flushed_ = 0;
};

// Called when a writer goes while still open and no exception is on its way.
[[noreturn]] void writer_dropped_open(std::string_view name);
// Called when a writer is written to after its close: the bytes would be lost.
[[noreturn]] void writer_used_closed(std::string_view name);

}  // namespace docbase
