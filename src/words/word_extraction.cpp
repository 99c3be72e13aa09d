#include "words/word_extraction.h"

#include <string>
#include <vector>

#include "core/word_id_mentions.h"
#include "core/work_files.h"
#include "platform/binary_file.h"
#include "platform/record_file.h"
#include "words/key_table.h"
#include "words/listed_pages.h"
#include "words/page_walk.h"

namespace docbase {
namespace {

// The pairs of the page being read, one per key it holds, in the order the
// keys first came; a key finds its pair through the page it was last met on.
class PagePairs {
 public:
  PairRecord& of(std::uint64_t page, std::uint32_t key) {
    if (key >= slot_.size()) {
      slot_.resize(static_cast<std::size_t>(key) + 1, 0);
      page_.resize(static_cast<std::size_t>(key) + 1, 0);
    }
    if (page_[key] == page) return pairs_[slot_[key]];
    page_[key] = page;
    slot_[key] = static_cast<std::uint32_t>(pairs_.size());
    pairs_.push_back({page, key, 0, 0, 0, {}});
    return pairs_.back();
  }
  std::vector<PairRecord>& all() { return pairs_; }
  void clear() { pairs_.clear(); }

 private:
  std::vector<PairRecord> pairs_;
  std::vector<std::uint32_t> slot_;  // per key
  std::vector<std::uint64_t> page_;  // per key: the page its slot belongs to
};

class WordCounter {
 public:
  explicit WordCounter(RunState& run)
      : run_(run),
        walker_(keys_, PageWalker::Keys::kAdd),
        pages_(run.own_file(kPagesFile)),
        pairs_(run.own_file(kPairsFile)),
        next_pages_(run.own_file(kNextPagesFile)),
        mentions_(run.own_file(kMentionsFile)) {}

  void read_page(const ListedPage& page) {
    walker_.start_page();
    PageRecord summary;
    LineReader source(page.source);
    std::string line;
    while (source.read_line(line)) {
      if (!walker_.take_line(line) || walker_.occurrences().empty()) continue;
      summary.occurrences += walker_.occurrences().size();
      summary.last_word_line = walker_.line_number();
      for (const LineOccurrence& occurrence : walker_.occurrences())
        count(page.number, occurrence);
    }
    write_record(pages_, summary);
    finish_page(page.number);
  }

  void finish() {
    pages_.close();
    pairs_.close();
    next_pages_.close();
    mentions_.close();
    BinaryWriter keys(run_.own_file(kKeysFile));
    for (std::uint32_t key = 0; key < keys_.size(); ++key)
      write_record(keys, KeyRecord{std::string(keys_.key(key)), totals_[key]});
    keys.close();
    run_.index_records = static_cast<long long>(occurrences_);
  }

 private:
  void count(std::uint64_t page, const LineOccurrence& occurrence) {
    std::string_view word = walker_.word(occurrence);
    PairRecord& pair = page_pairs_.of(page, occurrence.key);
    if (pair.count++ == 0) {
      pair.first_occurrence = occurrence.occurrence;
      if (word != keys_.key(occurrence.key)) pair.first_spelling.assign(word);
    }
    pair.last_occurrence = std::max(pair.last_occurrence, occurrence.occurrence);
    ++occurrences_;
    if (word.find("id") == std::string_view::npos) return;
    word_ids_in(word, mention_.ids);
    if (mention_.ids.empty()) return;
    mention_.page = page;
    mention_.key = occurrence.key;
    write_record(mentions_, mention_);
  }

  void finish_page(std::uint64_t page) {
    if (last_page_.size() < keys_.size()) {
      last_page_.resize(keys_.size(), 0);
      totals_.resize(keys_.size(), 0);
    }
    for (const PairRecord& pair : page_pairs_.all()) {
      write_record(pairs_, pair);
      totals_[pair.key] += pair.count;
      std::uint64_t& last = last_page_[pair.key];
      if (last != 0) write_record(next_pages_, NextPageRecord{last, pair.key, page});
      last = page;
    }
    page_pairs_.clear();
  }

  RunState& run_;
  KeyTable keys_;
  PageWalker walker_;
  BinaryWriter pages_;
  BinaryWriter pairs_;
  BinaryWriter next_pages_;
  BinaryWriter mentions_;
  PagePairs page_pairs_;
  MentionRecord mention_;
  std::vector<std::uint64_t> last_page_;  // per key: the last page it was on
  std::vector<std::uint64_t> totals_;     // per key: its occurrences
  std::uint64_t occurrences_ = 0;
};

}  // namespace

void extract_words(RunState& run) {
  WordCounter counter(run);
  for_each_listed_page(run, "word extraction",
                       [&counter](const ListedPage& page) { counter.read_page(page); });
  counter.finish();
}

}  // namespace docbase
