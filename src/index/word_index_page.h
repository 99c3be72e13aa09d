#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/run_state.h"
#include "core/word_id_texts.h"
#include "platform/record_file.h"

namespace docbase {

// One entry of a word index page: a word on one page of the group, with the
// number of its occurrences there and the spelling and occurrence number of
// the first of them.
struct IndexEntry {
  WordId word_id;
  std::string page;
  std::string word;
  std::uint64_t count = 0;
  std::uint64_t occurrence = 0;
};

// The word index page of one group, i_[G].htm, fed its entries in word id
// order, each word's pages in page order. Every entry but the last carries
// its links and counts towards the promotional block that follows every
// 101st entry; the last stands alone.
class WordIndexPage {
 public:
  // Writes the page's head; the contents page, when given, is written on the
  // way, as its place in the run has it. entry_counter counts the entries
  // since the last promotional block and runs on from page to page.
  WordIndexPage(RunState& run, long long group, long long& entry_counter,
                const std::vector<std::string>* contents_pages);
  void add(IndexEntry entry);
  // The last entry (an empty one when there was none) and the page's end.
  void close();

 private:
  void write_entry(const IndexEntry& entry);
  void write_entry_line(const IndexEntry& entry, std::string_view end);

  RunState& run_;
  std::string group_;
  long long& entry_counter_;
  LineWriter page_;
  IndexEntry pending_;
  bool has_pending_ = false;
};

}  // namespace docbase
