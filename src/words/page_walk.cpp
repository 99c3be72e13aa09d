#include "words/page_walk.h"

#include <algorithm>
#include <utility>

#include "core/field_order.h"
#include "platform/bytes.h"

namespace docbase {
void LineCutter::start_page() {
  state_.filter.reset();
  state_.line_number = 0;
}

bool LineCutter::take_line(std::string_view source_line) {
  cuts_.words.clear();
  if (!prepare_line(source_line, state_.table, prepared_)) return false;
  cut_prepared_line();
  return true;
}

void LineCutter::take_prepared_line(std::string_view prepared_line) {
  prepared_.assign(prepared_line);
  cut_prepared_line();
}

void LineCutter::cut_prepared_line() {
  cuts_.words.clear();
  cuts_.bytes.clear();
  ++state_.line_number;
  lowered_.resize(prepared_.size());
  lower_into(prepared_, lowered_.data());
  if (state_.filter.passes_over(prepared_, lowered_)) return;
  std::size_t href_at = lowered_.find("href=");
  href_at = href_at == std::string::npos ? 0 : href_at + 1;
  extract_line_words(prepared_, href_at, state_.tag_carry, cuts_);
}

void LineNumbering::take(std::string_view bytes, std::span<const WordRange> words) {
  occurrences_.clear();
  bytes_ = bytes;
  find_keys(words);
  if (occurrences_.empty()) return;
  put_in_document_order();
  number_occurrences();
}

void LineNumbering::find_keys(std::span<const WordRange> words) {
  for (const WordRange& range : words) {
    std::string_view word = bytes_.substr(range.offset, range.length);
    if (!key_of_word(word, key_)) continue;
    std::uint32_t key = key_of(key_);
    if (key == KeyTable::kAbsent) continue;
    occurrences_.push_back({range.position, range.offset, range.length, key, 0});
  }
}

// The key of a lowered word, its counts made room for; kAbsent when the
// keys are only found and it is none of them.
std::uint32_t LineNumbering::key_of(std::string_view lowered) {
  std::uint32_t key = mode_ == Keys::kAdd ? keys_.add(lowered) : keys_.find(lowered);
  if (key == KeyTable::kAbsent || key < counters_.size()) return key;
  std::size_t size = static_cast<std::size_t>(key) + 1;
  counters_.resize(size, 0);
  line_marks_.resize(size, 0);
  bucket_marks_.resize(size, 0);
  bucket_of_.resize(size, 0);
  ranked_counts_.resize(size, 0);
  return key;
}

void LineNumbering::take_ranked(std::string_view bytes, std::span<const WordRange> words,
                                std::span<const std::uint64_t> ranks) {
  occurrences_.clear();
  bytes_ = bytes;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const WordRange& range = words[i];
    std::string_view word = bytes_.substr(range.offset, range.length);
    key_.resize(word.size());
    lower_into(word, key_.data());
    std::uint32_t key = key_of(key_);
    if (key == KeyTable::kAbsent) continue;
    if (ranked_counts_[key]++ == 0) ranked_keys_.push_back(key);
    occurrences_.push_back(
        {range.position, range.offset, range.length, key, counters_[key] + ranks[i] + 1});
  }
}

void LineNumbering::end_ranked_line() {
  for (std::uint32_t key : ranked_keys_)
    counters_[key] += std::exchange(ranked_counts_[key], 0);
  ranked_keys_.clear();
}

// Document order: position (as its field sorts), then word.
void LineNumbering::put_in_document_order() {
  auto before = [this](const LineOccurrence& a, const LineOccurrence& b) {
    if (a.position != b.position) return padded_less(a.position, b.position, position_width_, ' ');
    return quoted_less(word(a), word(b));
  };
  if (!std::is_sorted(occurrences_.begin(), occurrences_.end(), before)) {
    std::stable_sort(occurrences_.begin(), occurrences_.end(), before);
  }
}

// A key's occurrences are numbered by page, line, word and position: within
// a line that holds a key more than once, by word before position.
void LineNumbering::number_occurrences() {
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
  order_by_key_and_word();
  for (std::size_t index : order_) {
    LineOccurrence& occurrence = occurrences_[index];
    occurrence.occurrence = ++counters_[occurrence.key];
  }
}

// The line's occurrences by key, then word, then position: counted into a
// bucket per key (keys ascending), each bucket in document order, which is
// position order; only a bucket of several spellings is sorted, by word,
// stably. No comparison of positions, however long the line.
void LineNumbering::order_by_key_and_word() {
  line_keys_.clear();
  for (const LineOccurrence& occurrence : occurrences_) {
    if (bucket_marks_[occurrence.key] != line_serial_) {
      bucket_marks_[occurrence.key] = line_serial_;
      bucket_of_[occurrence.key] = 0;
      line_keys_.push_back(occurrence.key);
    }
    ++bucket_of_[occurrence.key];
  }
  std::sort(line_keys_.begin(), line_keys_.end());
  std::size_t start = 0;
  for (std::uint32_t key : line_keys_)
    start += std::exchange(bucket_of_[key], start);
  order_.resize(occurrences_.size());
  for (std::size_t index = 0; index < occurrences_.size(); ++index)
    order_[bucket_of_[occurrences_[index].key]++] = index;
  auto by_word = [this](std::size_t x, std::size_t y) {
    return quoted_less(word(occurrences_[x]), word(occurrences_[y]));
  };
  auto bucket = order_.begin();
  for (std::uint32_t key : line_keys_) {
    auto end = order_.begin() + static_cast<long>(bucket_of_[key]);
    bool one_spelling = std::all_of(bucket, end, [&](std::size_t index) {
      return word(occurrences_[index]) == word(occurrences_[*bucket]);
    });
    if (!one_spelling) std::stable_sort(bucket, end, by_word);
    bucket = end;
  }
}

}  // namespace docbase
