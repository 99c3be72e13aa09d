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
  std::optional<std::string> prepared = prepare_line(source_line, table_);
  occurrences_.clear();
  if (!prepared) return false;
  take_prepared_line(std::move(*prepared));
  return true;
}

void PageWalker::take_prepared_line(std::string prepared_line) {
  occurrences_.clear();
  prepared_ = std::move(prepared_line);
  ++line_number_;
  find_occurrences();
  if (occurrences_.empty()) return;
  put_in_document_order();
  number_occurrences();
}

void PageWalker::find_occurrences() {
  lowered_ = to_lower(prepared_);
  if (filter_.passes_over(prepared_, lowered_)) return;
  if (!extract_line_words(prepared_, tag_carry_, word_bytes_, words_)) return;
  for (const WordRange& range : words_) {
    std::string_view word = std::string_view(word_bytes_).substr(range.offset, range.length);
    key_.assign(word);
    for (char& c : key_)
      c = to_lower(c);
    // Marked blanks are layout, not words.
    if (contains(key_, kMarkedBlank)) continue;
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
