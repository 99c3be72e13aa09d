#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "core/prepared_lines.h"
#include "platform/positioned_reader.h"
#include "platform/record_file.h"
#include "words/line_facts.h"
#include "words/long_line_words.h"
#include "words/page_walk.h"

namespace docbase {

// Lines longer than this are never held whole: they are read again from
// their page in pieces of kLinePieceBytes, as often as a pass needs them.
inline constexpr std::size_t kLongLineBytes = std::size_t{1} << 18;
inline constexpr std::size_t kLinePieceBytes = std::size_t{1} << 16;

// The first half of a page walk (LineCutter) for a line too long to be
// held, with the same outcome: read from its page a piece at a time, once
// for its prepared form, once for the facts of its prepared line, once to
// cut it (its prepared pieces written as they are made), and its words
// given back numbered in ranks (words/long_line_words.h).
class LongLineCut {
 public:
  using Take =
      std::function<void(std::uint64_t position, std::string_view word, std::uint64_t rank)>;
  LongLineCut(LongLineWords::WorkFile work_file, std::size_t piece_bytes,
              std::size_t position_width = kPositionWidth)
      : words_(std::move(work_file), position_width), piece_bytes_(piece_bytes) {}

  // The source line at span of source, with the state the lines before it
  // left; its prepared line goes to prepared, its indexed words in document
  // order to take. False when it gives no line of the prepared page.
  bool cut(CutState& state, PositionedReader& source, const LineSpan& span,
           PreparedLinesWriter& prepared, const Take& take);
  std::size_t work_files() const { return words_.work_files(); }

 private:
  template <typename Each>
  void read(PositionedReader& source, const LineSpan& span, Each each);
  bool cuts_words(CutState& state, const LineFacts& facts);

  LongLineWords words_;
  std::size_t piece_bytes_;
  std::string piece_;
};

}  // namespace docbase
