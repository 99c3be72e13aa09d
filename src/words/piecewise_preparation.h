#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "words/first_match.h"
#include "words/line_preparation.h"

namespace docbase {

// What the preparation makes of a source line, told by reading it once: the
// prepared line is then made a piece at a time from the source's pieces.
struct PreparedForm {
  bool dropped = false;             // a preformatted-block line: no prepared line
  bool verbatim = false;            // a line of a table region, kept as it stands
  bool line_break = false;          // "<br>" goes in front
  std::uint64_t marked_blanks = 0;  // the leading blanks, each marked in front
  std::uint64_t text_length = 0;    // the source's bytes kept: up to its last non-blank
  std::uint64_t length = 0;         // of the prepared line
  bool operator==(const PreparedForm&) const = default;
};

// Reads a source line a piece at a time for its prepared form, deciding
// exactly as prepare_line does.
class SourceLineReading {
 public:
  SourceLineReading();
  void take(std::string_view piece);
  // After the last piece; table follows the line's table marks.
  PreparedForm finish(TableState& table) const;

 private:
  std::uint64_t taken_ = 0;
  std::uint64_t leading_blanks_ = 0;
  bool in_leading_blanks_ = true;
  std::uint64_t last_text_ = 0;  // 1-based position of the last non-blank byte
  std::uint64_t low_bytes_ = 0;  // bytes below 16, none of them a blank
  std::string head_;             // the first bytes after the leading blanks
  FirstMatch preformatted_{"<pre>", false};
  FirstMatch table_start_{"<table ", true};
  FirstMatch table_end_{"</table", true};
};

// Makes the prepared line of a source line whose form is known, a piece at
// a time: what goes in front, then the kept bytes of each source piece. Each
// piece goes to sink as a string_view, valid during the call.
class PreparedPieces {
 public:
  explicit PreparedPieces(const PreparedForm& form) : form_(form) {}

  template <typename Sink>
  void start(Sink&& sink);
  template <typename Sink>
  void take(std::string_view source_piece, Sink&& sink);

 private:
  std::string_view kept(std::string_view source_piece);

  PreparedForm form_;
  std::uint64_t taken_ = 0;  // source bytes taken so far
  std::string piece_;
};

template <typename Sink>
void PreparedPieces::start(Sink&& sink) {
  if (form_.verbatim) return;
  constexpr std::uint64_t kMarksAtOnce = 1024;
  piece_.assign(form_.line_break ? "<br>" : "");
  for (std::uint64_t left = form_.marked_blanks; left > 0;) {
    std::uint64_t marks = left < kMarksAtOnce ? left : kMarksAtOnce;
    for (std::uint64_t i = 0; i < marks; ++i)
      piece_.append(kPreparedBlankMark);
    left -= marks;
    sink(std::string_view(piece_));
    piece_.clear();
  }
  if (!piece_.empty()) sink(std::string_view(piece_));
}

template <typename Sink>
void PreparedPieces::take(std::string_view source_piece, Sink&& sink) {
  std::string_view piece = kept(source_piece);
  if (!piece.empty()) sink(piece);
}

}  // namespace docbase
