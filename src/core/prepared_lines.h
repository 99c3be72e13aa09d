#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/binary_file.h"

namespace docbase {

// What the annotated pages ask of a whole line, told with a line too long to
// be held: whether it starts the page body and whether it ends it.
struct BodyMarks {
  bool starts_body = false;
  bool ends_body = false;
  bool operator==(const BodyMarks&) const = default;
};

// kLinesFile: the prepared lines of every page, as the word extraction made
// them, in page order. A line is one record; a line too long to be held is
// a start record with its body marks, its pieces in order and an end record;
// every page ends with an end record.
class PreparedLinesWriter {
 public:
  explicit PreparedLinesWriter(const std::filesystem::path& path) : out_(path) {}
  void line(std::string_view text) {
    out_.number(kLine);
    out_.bytes(text);
  }
  void start_long_line(const BodyMarks& marks) {
    out_.number(kLongLine);
    out_.number((marks.starts_body ? 1U : 0U) | (marks.ends_body ? 2U : 0U));
  }
  void piece(std::string_view text) {
    out_.number(kPiece);
    out_.bytes(text);
  }
  void end_long_line() { out_.number(kLongLineEnd); }
  void end_page() { out_.number(kPageEnd); }
  void close() { out_.close(); }

 private:
  friend class PreparedLinesReader;
  enum Tag : unsigned { kPageEnd, kLine, kLongLine, kPiece, kLongLineEnd };
  BinaryWriter out_;
};

class PreparedLinesReader {
 public:
  explicit PreparedLinesReader(const std::filesystem::path& path) : in_(path) {}
  enum class Next { kLine, kLongLine, kPageEnd };
  // The next line of the page: a whole line into line, or the start of a
  // long one with its marks; the page's end also at the end of the file.
  Next next(std::string& line, BodyMarks& marks);
  // The next piece of the long line begun; false at its end.
  bool piece(std::string& text);

 private:
  BinaryReader in_;
};

}  // namespace docbase
