#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace docbase {

// Work files of numbers and byte strings that only the program reads:
// unsigned numbers as variable-length integers (seven bits a byte, low bits
// first), byte strings as their length and their bytes. Failures are handled
// as file_io.h decides: a file that is not there reads as empty, any other
// failure to open, read, write or close ends the run naming the file.
class BinaryWriter {
 public:
  explicit BinaryWriter(const std::filesystem::path& path);
  // An open descriptor the writer takes over.
  BinaryWriter(int fd, std::string name);
  ~BinaryWriter();
  BinaryWriter(const BinaryWriter&) = delete;
  BinaryWriter& operator=(const BinaryWriter&) = delete;

  void number(std::uint64_t value) {
    if (buffer_.size() + 10 > kFlushAt) flush();
    while (value >= 0x80) {
      buffer_.push_back(static_cast<char>((value & 0x7f) | 0x80));
      value >>= 7;
    }
    buffer_.push_back(static_cast<char>(value));
  }
  void bytes(std::string_view text) {
    number(text.size());
    buffer_.append(text);
    if (buffer_.size() > kFlushAt) flush();
  }
  // Bytes as they stand, without a length: the reader must know how many.
  void raw(std::string_view data) {
    buffer_.append(data);
    if (buffer_.size() > kFlushAt) flush();
  }
  // Bytes written so far, the buffered ones included.
  std::uint64_t offset() const { return flushed_ + buffer_.size(); }
  void close();

 private:
  static constexpr std::size_t kFlushAt = std::size_t{1} << 20;
  void flush();
  std::string name_;
  int fd_ = -1;
  std::string buffer_;
  std::uint64_t flushed_ = 0;
};

class BinaryReader {
 public:
  explicit BinaryReader(const std::filesystem::path& path);
  // An open descriptor the reader takes over (-1: reads as empty).
  BinaryReader(int fd, std::string name);
  ~BinaryReader();
  BinaryReader(const BinaryReader&) = delete;
  BinaryReader& operator=(const BinaryReader&) = delete;

  bool at_end() { return position_ == filled_ && !refill(); }
  // 0 at the end of the file.
  std::uint64_t number() {
    std::uint64_t value = 0;
    for (int shift = 0; shift < 64; shift += 7) {
      if (position_ == filled_ && !refill()) return value;
      auto byte = static_cast<unsigned char>(buffer_[position_++]);
      value |= static_cast<std::uint64_t>(byte & 0x7f) << shift;
      if ((byte & 0x80) == 0) break;
    }
    return value;
  }
  void bytes(std::string& text);
  // size bytes into data; false when the file ends first.
  bool raw(void* data, std::size_t size);

 private:
  bool refill();
  std::string name_;
  int fd_ = -1;
  std::unique_ptr<char[]> buffer_;
  std::size_t position_ = 0;
  std::size_t filled_ = 0;
};

}  // namespace docbase
