#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/field_order.h"
#include "words/key_table.h"
#include "words/line_filter.h"
#include "words/line_preparation.h"
#include "words/line_scan.h"

namespace docbase {

// A word occurrence of a prepared line that the index takes (its key word
// holds no "&nbsp;").
struct LineOccurrence {
  std::size_t position = 0;  // 1-based, of the word's first byte in the prepared line
  std::size_t offset = 0;    // of the word's bytes in the bytes its words were cut into
  std::size_t length = 0;
  std::uint32_t key = 0;
  std::uint64_t occurrence = 0;  // its number among the occurrences of its key
};

// What runs on from line to line while the pages are cut: a table region
// (across pages), a tag left open (across pages), the script and style
// blocks of the page and its line number.
struct CutState {
  TableState table;
  bool tag_carry = false;
  LineFilter filter;
  std::uint64_t line_number = 0;
};

// The first half of a page walk, text only: each source line becomes its
// prepared line (a table region runs on across pages) and is cut into
// words (so does an open tag), unless the line filter passes it over.
class LineCutter {
 public:
  void start_page();
  // False when the source line gives no line of the prepared page.
  bool take_line(std::string_view source_line);
  // The next line of the prepared page, as it stands.
  void take_prepared_line(std::string_view prepared_line);

  const std::string& prepared_line() const { return prepared_; }
  std::uint64_t line_number() const { return state_.line_number; }
  // The words cut from the line: none for a line passed over.
  const LineCuts& cuts() const { return cuts_; }
  // For a line too long to be held, cut elsewhere (words/long_line_cut.h).
  CutState& state() { return state_; }
  const CutState& state() const { return state_; }

 private:
  void cut_prepared_line();

  CutState state_;
  std::string prepared_;
  std::string lowered_;
  LineCuts cuts_;
};

// The second half: the words of a line cut into bytes, each that the index
// takes with its key and its occurrence number, in document order (position,
// then word); a key's occurrences are numbered by page, line, word,
// position, the counts running on from line to line.
class LineNumbering {
 public:
  // The word extraction adds the keys it meets; the group pass finds them.
  enum class Keys { kAdd, kFind };
  // position_width: of the position field, whose order is document order.
  LineNumbering(KeyTable& keys, Keys mode, std::size_t position_width = kPositionWidth)
      : keys_(keys), mode_(mode), position_width_(position_width) {}

  // words index bytes; the occurrences do too.
  void take(std::string_view bytes, std::span<const WordRange> words);
  // A part of the words of a line too long to be held, in document order,
  // each with its rank among the occurrences of its key in the line (words
  // of marked blanks left out already: words/long_line_words.h); numbered
  // from the counts before the line.
  void take_ranked(std::string_view bytes, std::span<const WordRange> words,
                   std::span<const std::uint64_t> ranks);
  // The end of such a line: the counts of its keys move on past it.
  void end_ranked_line();
  std::span<const LineOccurrence> occurrences() const { return occurrences_; }

 private:
  std::string_view word(const LineOccurrence& occurrence) const {
    return bytes_.substr(occurrence.offset, occurrence.length);
  }
  void find_keys(std::span<const WordRange> words);
  std::uint32_t key_of(std::string_view word);
  void put_in_document_order();
  void number_occurrences();
  void order_by_key_and_word();

  KeyTable& keys_;
  Keys mode_;
  std::size_t position_width_;
  std::string_view bytes_;
  std::string key_;
  std::vector<LineOccurrence> occurrences_;
  std::vector<std::uint64_t> counters_;    // per key: occurrences numbered so far
  std::vector<std::uint64_t> line_marks_;  // per key: the last line serial it came on
  std::uint64_t line_serial_ = 0;
  std::vector<std::size_t> order_;
  std::vector<std::uint32_t> line_keys_;      // the keys of the line, each once
  std::vector<std::uint64_t> bucket_marks_;   // per key: the line serial its bucket is of
  std::vector<std::size_t> bucket_of_;        // per key: its count, then where its bucket goes
  std::vector<std::uint64_t> ranked_counts_;  // per key: its occurrences in the ranked line so far
  std::vector<std::uint32_t> ranked_keys_;    // the keys of the ranked line, each once
};

}  // namespace docbase
