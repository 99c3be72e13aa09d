#include "words/page_walk.h"

#include <algorithm>
#include <numeric>

#include "core/field_order.h"
#include "platform/bytes.h"

namespace docbase {
namespace {

constexpr std::string_view kMarkedBlank = "&nbsp;";

}  // namespace

void PageWalker::start_page() {
  filter_.reset();
  line_number_ = 0;
}

bool PageWalker::take_line(std::string_view source_line) {
  occurrences_.clear();
  if (!prepare_line(source_line, table_, prepared_)) return false;
  walk_prepared_line();
  return true;
}

void PageWalker::take_prepared_line(std::string_view prepared_line) {
  prepared_.assign(prepared_line);
  walk_prepared_line();
}

void PageWalker::walk_prepared_line() {
  occurrences_.clear();
  ++line_number_;
  find_occurrences();
  if (occurrences_.empty()) return;
  put_in_document_order();
  number_occurrences();
}

void PageWalker::find_occurrences() {
  lowered_.resize(prepared_.size());
  lower_into(prepared_, lowered_.data());
  if (filter_.passes_over(prepared_, lowered_)) return;
  std::size_t href_at = lowered_.find("href=");
  href_at = href_at == std::string::npos ? 0 : href_at + 1;
  if (!extract_line_words(prepared_, href_at, tag_carry_, cuts_)) return;
  for (const WordRange& range : cuts_.words) {
    std::string_view word = std::string_view(cuts_.bytes).substr(range.offset, range.length);
    key_.resize(word.size());
    lower_into(word, key_.data());
    // Marked blanks are layout, not words.
    if (key_.find('&') != std::string::npos && contains(key_, kMarkedBlank)) continue;
    std::uint32_t key = mode_ == Keys::kAdd ? keys_.add(key_) : keys_.find(key_);
    if (key == KeyTable::kAbsent) continue;
    if (key >= counters_.size()) {
      counters_.resize(static_cast<std::size_t>(key) + 1, 0);
      line_marks_.resize(static_cast<std::size_t>(key) + 1, 0);
    }
    occurrences_.push_back({range.position, range.offset, range.length, key, 0});
  }
}

// Document order: position (as its field sorts), then word.
void PageWalker::put_in_document_order() {
  auto before = [this](const LineOccurrence& a, const LineOccurrence& b) {
    if (a.position != b.position) return padded_less(a.position, b.position, kPositionWidth, ' ');
    return quoted_less(word(a), word(b));
  };
  if (!std::is_sorted(occurrences_.begin(), occurrences_.end(), before)) {
    std::stable_sort(occurrences_.begin(), occurrences_.end(), before);
  }
}

// A key's occurrences are numbered by page, line, word and position: within
// a line that holds a key more than once, by word before position.
void PageWalker::number_occurrences() {
  ++line_serial_;
  bool repeated = false;
  for (const LineOccurrence& occurrence : occurrences_) {
    repeated = repeated || line_marks_[occurrence.key] == line_serial_;
    line_marks_[occurrence.key] = line_serial_;
  }
  if (!repeated) {
    for (LineOccurrence& occurrence : occurrences_)
      occurrence.occurrence = ++counters_[occurrence.key];
    return;
  }
  order_.resize(occurrences_.size());
  std::iota(order_.begin(), order_.end(), 0);
  std::stable_sort(order_.begin(), order_.end(), [this](std::size_t x, std::size_t y) {
    const LineOccurrence& a = occurrences_[x];
    const LineOccurrence& b = occurrences_[y];
    if (a.key != b.key) return a.key < b.key;
    if (word(a) != word(b)) return quoted_less(word(a), word(b));
    return padded_less(a.position, b.position, kPositionWidth, ' ');
  });
  for (std::size_t index : order_) {
    LineOccurrence& occurrence = occurrences_[index];
    occurrence.occurrence = ++counters_[occurrence.key];
  }
}

}  // namespace docbase
