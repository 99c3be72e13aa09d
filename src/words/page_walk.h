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
  std::size_t offset = 0;    // of the word's bytes in the bytes its words were cut into
  std::size_t length = 0;
  std::uint32_t key = 0;
  std::uint64_t occurrence = 0;  // its number among the occurrences of its key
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
  std::uint64_t line_number() const { return line_number_; }
  // The words cut from the line: none for a line passed over.
  const LineCuts& cuts() const { return cuts_; }

 private:
  void cut_prepared_line();

  TableState table_;
  bool tag_carry_ = false;
  LineFilter filter_;
  std::uint64_t line_number_ = 0;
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
  LineNumbering(KeyTable& keys, Keys mode) : keys_(keys), mode_(mode) {}

  // words index bytes; the occurrences do too.
  void take(std::string_view bytes, std::span<const WordRange> words);
  std::span<const LineOccurrence> occurrences() const { return occurrences_; }

 private:
  std::string_view word(const LineOccurrence& occurrence) const {
    return bytes_.substr(occurrence.offset, occurrence.length);
  }
  void find_keys(std::span<const WordRange> words);
  void put_in_document_order();
  void number_occurrences();
  void order_by_key_and_word();

  KeyTable& keys_;
  Keys mode_;
  std::string_view bytes_;
  std::string key_;
  std::vector<LineOccurrence> occurrences_;
  std::vector<std::uint64_t> counters_;    // per key: occurrences numbered so far
  std::vector<std::uint64_t> line_marks_;  // per key: the last line serial it came on
  std::uint64_t line_serial_ = 0;
  std::vector<std::size_t> order_;
  std::vector<std::uint32_t> line_keys_;     // the keys of the line, each once
  std::vector<std::uint64_t> bucket_marks_;  // per key: the line serial its bucket is of
  std::vector<std::size_t> bucket_of_;       // per key: its count, then where its bucket goes
};

// Walks the pages as the word extraction reads them, one source line after
// another: both halves on one thread. The group pass walks every page with
// a walker of its own, so that both see the same lines, words and numbers.
class PageWalker {
 public:
  using Keys = LineNumbering::Keys;
  PageWalker(KeyTable& keys, Keys mode) : numbering_(keys, mode) {}

  void start_page() { cutter_.start_page(); }
  // False when the source line gives no line of the prepared page.
  bool take_line(std::string_view source_line);
  // The next line of the prepared page, as it stands.
  void take_prepared_line(std::string_view prepared_line);

  const std::string& prepared_line() const { return cutter_.prepared_line(); }
  std::uint64_t line_number() const { return cutter_.line_number(); }
  std::span<const LineOccurrence> occurrences() const { return numbering_.occurrences(); }
  std::string_view word(const LineOccurrence& occurrence) const {
    return std::string_view(cutter_.cuts().bytes).substr(occurrence.offset, occurrence.length);
  }

 private:
  void number();

  LineCutter cutter_;
  LineNumbering numbering_;
};

}  // namespace docbase
