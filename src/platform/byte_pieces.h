#pragma once
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace docbase {

// Bytes put one after another at a place known to have room for all of them
// (LineWriter::room_for), with the writer's interface, so that one formatting
// serves both: many short pieces cost a copy each and no check of room.
class BytePieces {
 public:
  explicit BytePieces(char* at) : start_(at), at_(at) {}
  void write(std::string_view text) {
    if (text.empty()) return;  // an empty view may hold no pointer at all
    std::memcpy(at_, text.data(), text.size());
    at_ += text.size();
  }
  void write_line(std::string_view text = {}) {
    write(text);
    write("\r\n");
  }
  void number(std::uint64_t value) { at_ = std::to_chars(at_, at_ + kLongestNumber, value).ptr; }
  std::size_t size() const { return static_cast<std::size_t>(at_ - start_); }

  static constexpr std::size_t kLongestNumber = 20;

 private:
  char* start_;
  char* at_;
};

// Formats with write_to straight into out's buffer when it has room for the
// most bytes the text can take (LineWriter::room_for), else piecewise through
// out itself: one formatting serves both, the common case with one check.
template <typename Writer, typename WriteTo>
void write_in_place(Writer& out, std::size_t most, WriteTo write_to) {
  if (char* room = out.room_for(most)) {
    BytePieces pieces(room);
    write_to(pieces);
    out.advance(pieces.size());
    return;
  }
  write_to(out);
}

}  // namespace docbase
