#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "words/key_table.h"
#include "words/line_filter.h"
#include "words/line_preparation.h"
#include "words/line_scan.h"

namespace docbase {

// A word occurrence of a prepared line that the index takes (its key word
// holds no "&nbsp;").
struct LineOccurrence {
  std::size_t position = 0;  // 1-based, of the word's first byte in the prepared line
  std::size_t offset = 0;    // of the word's bytes in the walker's word buffer
  std::size_t length = 0;
  std::uint32_t key = 0;
  std::uint64_t occurrence = 0;  // its number among the occurrences of its key
};

// Walks the pages as the word extraction reads them, one source line after
// another: the prepared line (a table region runs on across pages), its
// words (so does an open tag) and, for every word the index takes, its key
// and occurrence number. Occurrences come in document order (position, then
// word); a key's occurrences are numbered by page, line, word, position.
// The word extraction and the group pass each walk every page with a walker
// of their own, so both see the same lines, words and numbers.
class PageWalker {
 public:
  // The word extraction adds the keys it meets; the group pass finds them.
  enum class Keys { kAdd, kFind };
  PageWalker(KeyTable& keys, Keys mode) : keys_(keys), mode_(mode) {}

  void start_page();
  // False when the source line gives no line of the prepared page.
  bool take_line(std::string_view source_line);
  // The next line of the prepared page, as it stands.
  void take_prepared_line(std::string_view prepared_line);

  const std::string& prepared_line() const { return prepared_; }
  std::uint64_t line_number() const { return line_number_; }
  std::span<const LineOccurrence> occurrences() const { return occurrences_; }
  std::string_view word(const LineOccurrence& occurrence) const {
    return std::string_view(cuts_.bytes).substr(occurrence.offset, occurrence.length);
  }

 private:
  void walk_prepared_line();
  void find_occurrences();
  void put_in_document_order();
  void number_occurrences();

  KeyTable& keys_;
  Keys mode_;
  TableState table_;
  bool tag_carry_ = false;
  LineFilter filter_;
  std::uint64_t line_number_ = 0;
  std::string prepared_;
  std::string lowered_;
  std::string key_;
  LineCuts cuts_;
  std::vector<LineOccurrence> occurrences_;
  std::vector<std::uint64_t> counters_;    // per key: occurrences numbered so far
  std::vector<std::uint64_t> line_marks_;  // per key: the last line serial it came on
  std::uint64_t line_serial_ = 0;
  std::vector<std::size_t> order_;
};

}  // namespace docbase
