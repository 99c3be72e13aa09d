#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/indexed_words.h"
#include "core/run_state.h"
#include "core/word_id_texts.h"
#include "core/work_files.h"

namespace docbase {

// What both halves of the group pass look pages and words up in, read once
// before they start and only read while they run.
struct GroupPages {
  explicit GroupPages(RunState& run);

  // The text of a word: its own spelling, or its key word.
  std::string_view text(const IndexedWord& word) const {
    return word.spelling.empty() ? keys.key(word.key) : std::string_view(word.spelling);
  }
  // The group a page is written in; 0 for none.
  std::uint64_t group_of(std::uint64_t page) const {
    return page < groups.size() ? groups[page] : 0;
  }

  // Whether a page is written as an annotated page: it holds words and has a group.
  bool annotated(std::uint64_t page) const {
    return summaries[page].occurrences > 0 && group_of(page) != 0;
  }

  KeyList keys;
  WordIdTexts ids;
  std::vector<std::uint64_t> groups;      // by page number
  std::vector<PageRecord> summaries;      // by page number: its words and last word line
  std::vector<std::string> names;         // by page number, from 1
  std::vector<std::uint64_t> last_pages;  // by group: its last page
};

}  // namespace docbase
