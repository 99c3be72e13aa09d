#include "words/word_extraction.h"

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/indexed_words.h"
#include "core/prepared_lines.h"
#include "core/word_id_mentions.h"
#include "core/work_files.h"
#include "platform/binary_file.h"
#include "platform/positioned_reader.h"
#include "platform/record_file.h"
#include "platform/two_stages.h"
#include "words/key_table.h"
#include "words/listed_pages.h"
#include "words/long_line_cut.h"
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

// An occurrence as the counting takes it: numbered, and whether it is
// spelled as its key word.
struct NumberedOccurrence {
  LineOccurrence occurrence;
  bool as_key = false;
};

// The words cut from a stretch of pages, handed from the cutting of the
// lines to their numbering and on to the counting of their words: each page
// begun by a page entry, then its lines that hold words, their bytes in one
// buffer. The words of a line too long to be held come in document order
// with their ranks, in as many parts as they fill stretches, and then the
// end of their line. The numbering adds each entry's occurrences.
struct CutPages {
  enum class Kind { kPage, kLine, kRankedWords, kRankedLineEnd };
  struct Entry {
    Kind kind = Kind::kLine;
    std::uint64_t number = 0;  // of the page, or of the line
    std::size_t first_word = 0;
    std::size_t word_count = 0;
    std::size_t first_occurrence = 0;
    std::size_t occurrence_count = 0;
  };
  std::string bytes;
  std::vector<Entry> entries;
  std::vector<WordRange> words;      // their offsets index bytes
  std::vector<std::uint64_t> ranks;  // of the ranked words, by word
  std::vector<NumberedOccurrence> occurrences;
  std::uint32_t key_count = 0;  // the keys known once the stretch is numbered

  void clear() {
    bytes.clear();
    entries.clear();
    words.clear();
    ranks.clear();
    occurrences.clear();
  }

  void add_line(std::uint64_t line_number, const LineCuts& cuts) {
    std::size_t base = bytes.size();
    bytes.append(cuts.bytes);
    entries.push_back({Kind::kLine, line_number, words.size(), cuts.words.size()});
    for (const WordRange& word : cuts.words)
      words.push_back({word.position, base + word.offset, word.length});
    ranks.resize(words.size());
  }

  void add_ranked(std::uint64_t line_number, std::uint64_t position, std::string_view word,
                  std::uint64_t rank) {
    if (entries.empty() || entries.back().kind != Kind::kRankedWords)
      entries.push_back({Kind::kRankedWords, line_number, words.size(), 0});
    ++entries.back().word_count;
    words.push_back({position, bytes.size(), word.size()});
    bytes.append(word);
    ranks.push_back(rank);
  }
};

// Gives each cut word its key, new keys added, and its occurrence number.
class WordNumbering {
 public:
  WordNumbering() : numbering_(keys_, LineNumbering::Keys::kAdd) {}

  void number(CutPages& cut) {
    for (CutPages::Entry& entry : cut.entries) {
      auto words = std::span(cut.words).subspan(entry.first_word, entry.word_count);
      switch (entry.kind) {
        case CutPages::Kind::kPage:
          continue;
        case CutPages::Kind::kLine:
          numbering_.take(cut.bytes, words);
          break;
        case CutPages::Kind::kRankedWords:
          numbering_.take_ranked(cut.bytes, words,
                                 std::span(cut.ranks).subspan(entry.first_word, entry.word_count));
          break;
        case CutPages::Kind::kRankedLineEnd:
          numbering_.end_ranked_line();
          continue;
      }
      entry.first_occurrence = cut.occurrences.size();
      entry.occurrence_count = numbering_.occurrences().size();
      for (const LineOccurrence& occurrence : numbering_.occurrences()) {
        std::string_view word =
            std::string_view(cut.bytes).substr(occurrence.offset, occurrence.length);
        cut.occurrences.push_back({occurrence, word == keys_.key(occurrence.key)});
      }
    }
    cut.key_count = keys_.size();
  }

  // Read once every stretch is numbered.
  const KeyTable& keys() const { return keys_; }

 private:
  KeyTable keys_;
  LineNumbering numbering_;
};

class WordCounter {
 public:
  WordCounter(RunState& run, const WordNumbering& numbering)
      : run_(run),
        numbering_(numbering),
        pages_(run.own_file(kPagesFile)),
        pairs_(run.own_file(kPairsFile)),
        next_pages_(run.own_file(kNextPagesFile)),
        mentions_(run.own_file(kMentionsFile)),
        words_(run.own_file(kWordsFile)) {}

  void count(const CutPages& cut) {
    bytes_ = cut.bytes;
    key_count_ = cut.key_count;
    for (const CutPages::Entry& entry : cut.entries) {
      if (entry.kind == CutPages::Kind::kPage) {
        finish_page();
        page_ = entry.number;
        continue;
      }
      if (entry.occurrence_count == 0) continue;
      summary_.occurrences += entry.occurrence_count;
      summary_.last_word_line = entry.number;
      words_.start_words(entry.number, entry.occurrence_count);
      for (const NumberedOccurrence& numbered :
           std::span(cut.occurrences).subspan(entry.first_occurrence, entry.occurrence_count))
        count(numbered);
    }
  }

  void finish() {
    finish_page();
    pages_.close();
    pairs_.close();
    next_pages_.close();
    mentions_.close();
    words_.close();
    const KeyTable& table = numbering_.keys();
    BinaryWriter keys(run_.own_file(kKeysFile));
    for (std::uint32_t key = 0; key < table.size(); ++key)
      write_record(keys, KeyRecord{std::string(table.key(key)), totals_[key]});
    keys.close();
    run_.index_records = static_cast<long long>(occurrences_);
  }

 private:
  void count(const NumberedOccurrence& numbered) {
    const LineOccurrence& occurrence = numbered.occurrence;
    std::uint64_t page = page_;
    std::string_view word = bytes_.substr(occurrence.offset, occurrence.length);
    words_.word(occurrence.position, occurrence.key, occurrence.occurrence,
                numbered.as_key ? std::string_view() : word);
    PairRecord& pair = page_pairs_.of(page, occurrence.key);
    if (pair.count++ == 0) {
      pair.first_occurrence = occurrence.occurrence;
      if (!numbered.as_key) pair.first_spelling.assign(word);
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

  void finish_page() {
    if (page_ == 0) return;
    words_.end_page();
    write_record(pages_, summary_);
    summary_ = PageRecord();
    std::uint64_t page = std::exchange(page_, 0);
    if (last_page_.size() < key_count_) {
      last_page_.resize(key_count_, 0);
      totals_.resize(key_count_, 0);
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
  const WordNumbering& numbering_;
  std::uint32_t key_count_ = 0;  // of the stretch being counted
  std::uint64_t page_ = 0;       // the page being counted; 0 before the first
  PageRecord summary_;
  std::string_view bytes_;  // of the stretch being counted
  BinaryWriter pages_;
  BinaryWriter pairs_;
  BinaryWriter next_pages_;
  BinaryWriter mentions_;
  IndexedWordsWriter words_;
  PagePairs page_pairs_;
  MentionRecord mention_;
  std::vector<std::uint64_t> last_page_;  // per key: the last page it was on
  std::vector<std::uint64_t> totals_;     // per key: its occurrences
  std::uint64_t occurrences_ = 0;
};

// Thrown by the numbering when the counting has stopped, so that the cutting
// stops too and the counting's own failure is the one thrown.
struct CountingStopped {};

}  // namespace

void extract_words(RunState& run, const ExtractionSizes& sizes) {
  WordNumbering numbering;
  WordCounter counter(run, numbering);
  PreparedLinesWriter prepared(run.own_file(kLinesFile));
  LongLineCut long_lines([&run](std::size_t n) { return run.own_file(long_line_words_file(n)); },
                         sizes.piece_bytes);
  // The cutting of the lines on this thread; with more than one thread, the
  // numbering of their words on another and the counting on a third.
  auto cut = [&](auto& hand_over) {
    LineCutter cutter;
    CutPages pages;
    std::string line;
    LineSpan span;
    bool going = true;
    bool ranked = false;  // the long line being cut gave words
    auto take_ranked = [&](std::uint64_t position, std::string_view word, std::uint64_t rank) {
      ranked = true;
      if (!going) return;
      pages.add_ranked(cutter.line_number(), position, word, rank);
      if (pages.bytes.size() >= sizes.stretch_bytes) going = hand_over(pages);
    };
    for_each_listed_page(run, "word extraction", [&](const ListedPage& page) {
      if (!going) return;
      pages.entries.push_back({CutPages::Kind::kPage, page.number, 0, 0});
      cutter.start_page();
      LineReader source(page.source);
      std::optional<PositionedReader> again;  // for the lines too long to be held
      while (going && source.read_line(line, sizes.long_line_bytes, span)) {
        if (span.length > sizes.long_line_bytes) {
          if (!again) again.emplace(page.source);
          ranked = false;
          long_lines.cut(cutter.state(), *again, span, prepared, take_ranked);
          if (ranked) pages.entries.push_back({CutPages::Kind::kRankedLineEnd, 0, 0, 0});
          continue;
        }
        if (!cutter.take_line(line)) continue;
        prepared.line(cutter.prepared_line());
        if (cutter.cuts().words.empty()) continue;
        pages.add_line(cutter.line_number(), cutter.cuts());
        if (pages.bytes.size() >= sizes.stretch_bytes) going = hand_over(pages);
      }
      prepared.end_page();
    });
    if (going) hand_over(pages);
  };
  bool beside = run.threads >= 2;
  auto cut_and_number = [&](auto& count_over) {
    auto number = [&](CutPages& pages) {
      numbering.number(pages);
      if (!count_over(pages)) throw CountingStopped();
    };
    try {
      run_two_stages<CutPages>(beside, cut, number, [] {});
    } catch (const CountingStopped&) {
    }
  };
  run_two_stages<CutPages>(
      beside, cut_and_number, [&counter](const CutPages& pages) { counter.count(pages); },
      [&counter] { counter.finish(); });
  prepared.close();
  for (std::size_t n = 0; n < long_lines.work_files(); ++n)
    run.folder.remove_file(run.own_file(long_line_words_file(n)));
}

}  // namespace docbase
