#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "words/page_walk.h"

namespace docbase {

// Walks pages as the word extraction reads them, one whole line after
// another, both halves on one thread: the direct walk the tests hold the
// extraction's halves to.
class PageWalker {
 public:
  using Keys = LineNumbering::Keys;
  PageWalker(KeyTable& keys, Keys mode) : numbering_(keys, mode) {}

  void start_page() { cutter_.start_page(); }
  // False when the source line gives no line of the prepared page.
  bool take_line(std::string_view source_line) {
    if (!cutter_.take_line(source_line)) {
      numbering_.take({}, {});
      return false;
    }
    number();
    return true;
  }
  // The next line of the prepared page, as it stands.
  void take_prepared_line(std::string_view prepared_line) {
    cutter_.take_prepared_line(prepared_line);
    number();
  }

  const std::string& prepared_line() const { return cutter_.prepared_line(); }
  std::uint64_t line_number() const { return cutter_.line_number(); }
  std::span<const LineOccurrence> occurrences() const { return numbering_.occurrences(); }
  std::string_view word(const LineOccurrence& occurrence) const {
    return std::string_view(cutter_.cuts().bytes).substr(occurrence.offset, occurrence.length);
  }

 private:
  void number() {
    const LineCuts& cuts = cutter_.cuts();
    numbering_.take(cuts.bytes, cuts.words);
  }

  LineCutter cutter_;
  LineNumbering numbering_;
};

}  // namespace docbase
