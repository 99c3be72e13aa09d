/*
 * Collects the indexed words of one long line on disk and gives them back in position order, each
 * with a rank. add counts each spelling and writes the word as a position and a spelling number.
 * It goes to a work file chosen by how many digits the position has beyond the width. take_all
 * ranks the spellings and merges the work files by padded_less. It then clears the spellings and
 * counts for the next line.
 */
#include "words/long_line_words.h"

#include <algorithm>
#include <utility>

#include "platform/bytes.h"

namespace docbase {
namespace {

std::size_t digits_of(std::uint64_t value) {
  std::size_t digits = 1;
  for (; value >= 10; value /= 10)
    ++digits;
  return digits;
}

// The next word of one work file, read ahead.
struct Head {
  explicit Head(const std::filesystem::path& path) : in(path) { next(); }
  void next() {
    more = !in.at_end();
    if (!more) return;
    position = in.number();
    spelling = static_cast<std::uint32_t>(in.number());
  }
  BinaryReader in;
  bool more = false;
  std::uint64_t position = 0;
  std::uint32_t spelling = 0;
};

}  // namespace

LongLineWords::LongLineWords(WorkFile work_file, std::size_t position_width)
    : work_file_(std::move(work_file)), width_(position_width) {}

LongLineWords::~LongLineWords() = default;

std::size_t LongLineWords::longer_by(std::uint64_t position) const {
  std::size_t digits = digits_of(position);
  // Example: with width 6, positions of up to 6 digits go to file 0 and 1234567 goes to file 1.
  return digits <= width_ ? 0 : digits - width_;
}

void LongLineWords::add(std::uint64_t position, std::string_view word) {
  // A word that key_of_word refuses is neither counted nor written.
  if (!key_of_word(word, key_)) return;
  std::uint32_t spelling = spellings_.add(word);
  // A spelling number equal to the count table's size is new and gets its count entry here.
  if (spelling == counts_.size()) counts_.emplace_back();
  ++counts_[spelling].count;
  std::size_t file = longer_by(position);
  if (file >= writers_.size()) writers_.resize(file + 1);
  // work_files_ keeps the largest number of files any line has used.
  work_files_ = std::max(work_files_, writers_.size());
  if (!writers_[file]) writers_[file] = std::make_unique<BinaryWriter>(work_file_(file));
  writers_[file]->number(position);
  writers_[file]->number(spelling);
}

// Each spelling's first rank: after the occurrences of the spellings of its
// key that come before it as the record files order words.
void LongLineWords::rank_spellings() {
  struct Entry {
    std::string key;
    std::string_view spelling;
    Spelling* counted;
  };
  std::vector<Entry> entries;
  entries.reserve(counts_.size());
  for (std::uint32_t spelling = 0; spelling < counts_.size(); ++spelling) {
    std::string_view text = spellings_.key(spelling);
    entries.push_back({to_lower(text), text, &counts_[spelling]});
  }
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.key != b.key) return a.key < b.key;
    return quoted_less(a.spelling, b.spelling);
  });
  std::uint64_t rank = 0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // Ranks restart for each key. Example: two spellings of one key with 2 and 3 occurrences start
    // at ranks 0 and 2.
    if (i > 0 && entries[i].key != entries[i - 1].key) rank = 0;
    entries[i].counted->rank = rank;
    rank += entries[i].counted->count;
  }
}

void LongLineWords::take_all(
    const std::function<void(std::uint64_t, std::string_view, std::uint64_t)>& take) {
  rank_spellings();
  std::vector<std::unique_ptr<Head>> heads;
  for (std::size_t file = 0; file < writers_.size(); ++file) {
    if (!writers_[file]) continue;
    writers_[file]->close();
    heads.push_back(std::make_unique<Head>(work_file_(file)));
  }
  writers_.clear();
  for (;;) {
    Head* first = nullptr;
    for (auto& head : heads) {
      // The comparison is strict, so of equal positions the earlier file goes first.
      if (head->more &&
          (first == nullptr || padded_less(head->position, first->position, width_, ' ')))
        first = head.get();
    }
    if (first == nullptr) break;
    // Each occurrence takes its spelling's next rank, in merge order.
    take(first->position, spellings_.key(first->spelling), counts_[first->spelling].rank++);
    first->next();
  }
  // Cleared so that the next line's spellings are numbered from 0 again.
  spellings_ = KeyTable();
  counts_.clear();
}

}  // namespace docbase
