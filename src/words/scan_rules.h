#pragma once
#include <cstddef>

#include "words/line_scan.h"

namespace docbase {

// The scan values of a line: start T and end E of the last span reached,
// previous outside blank P and last outside blank B; 0 until reached. Each
// cut goes to the sink at once: a long line of blanks has a cut per blank.
template <typename Sink>
class Scan {
 public:
  Scan(std::size_t length, std::size_t href_at, Sink& sink)
      : length_(length), href_at_(href_at), sink_(sink) {}

  // One visited position; false when the scan of the line stops here.
  bool visit(std::size_t i, bool span_start, bool span_end, bool outside_blank) {
    if (span_start) t_ = i;
    if (span_end) e_ = i;
    if (outside_blank) cut_at_blank(i);
    if (span_start && !cut_at_span(i)) return false;
    if (i == length_) cut_at_line_end(i);
    if (outside_blank) p_ = i;
    return true;
  }

 private:
  void cut(std::size_t i, std::size_t from, std::size_t to) { sink_(WordCut{i, from, to}); }

  void cut_at_blank(std::size_t i) {
    b_ = i;
    if (t_ == 0 && e_ == 0) return cut(i, p_ + 1, i - 1);
    if (t_ < e_ && p_ < t_) return cut(i, e_ + 1, i - 1);
    if (t_ < e_ && e_ < p_) return cut(i, p_ + 1, i - 1);
  }

  bool cut_at_span(std::size_t i) {
    if (e_ < i && b_ < e_) {
      // Text right after a link's start tag is a link label, not a word.
      if (href_at_ != 0 && href_at_ < e_) return false;
      cut(i, e_ + 1, i - 1);
      return true;
    }
    if (e_ < b_) cut(i, b_ + 1, i - 1);
    return true;
  }

  void cut_at_line_end(std::size_t i) {
    if (b_ < t_ && t_ < e_) return cut(i, e_ + 1, length_);
    if (e_ < b_ && b_ < length_) return cut(i, b_ + 1, length_);
    if (t_ == 0 && e_ == 0 && b_ == 0) return cut(i, 1, length_);
  }

  std::size_t length_;
  std::size_t href_at_;
  Sink& sink_;
  std::size_t t_ = 0;
  std::size_t e_ = 0;
  std::size_t p_ = 0;
  std::size_t b_ = 0;
};

}  // namespace docbase
