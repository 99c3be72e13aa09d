/*
 * Reads back the records of PreparedLinesWriter, each starting with its tag number.
 */
#include "core/prepared_lines.h"

namespace docbase {

PreparedLinesReader::Next PreparedLinesReader::next(std::string& line, BodyMarks& marks) {
  // Any tag other than kLine or kLongLine, including kPageEnd, counts as the page end; for a whole
  // line, marks are left as they were.
  switch (in_.number()) {
    case PreparedLinesWriter::kLine:
      in_.bytes(line);
      return Next::kLine;
    case PreparedLinesWriter::kLongLine: {
      std::uint64_t bits = in_.number();
      // Bit 1 is starts_body and bit 2 ends_body, so 3 sets both.
      marks = {(bits & 1U) != 0, (bits & 2U) != 0};
      return Next::kLongLine;
    }
    default:
      return Next::kPageEnd;
  }
}

bool PreparedLinesReader::piece(std::string& text) {
  // Any other tag, kLongLineEnd among them, ends the long line.
  if (in_.number() != PreparedLinesWriter::kPiece) return false;
  in_.bytes(text);
  return true;
}

}  // namespace docbase
