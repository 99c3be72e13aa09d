#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "core/word_id_texts.h"
#include "platform/record_file.h"

namespace docbase {

// An indexed word occurrence as its annotated page shows it.
struct PageOccurrence {
  std::size_t position = 0;  // 1-based, in its line
  std::string_view word;
  std::string_view page;  // the page it stands on
  WordId word_id;
  std::uint64_t occurrence = 0;
  // The highest occurrence number of its word on its page.
  std::uint64_t last_on_page = 0;
  std::string_view next_word_page;  // the next page that holds the word; empty for none
};

// The links of a link group that name the group's pages, made once a group.
struct GroupLinks {
  explicit GroupLinks(long long group);
  std::string index_page;   // "<a href=\"i_[G].htm#"
  std::string search_page;  // "<a href=\"s_[G].htm#"
};

// Whether an occurrence gets a hidden link group and anchor after its span.
bool has_link_group(bool find_word, std::string_view word);

// What stands in a word's place on its annotated page: the word span, which
// a double click reopens the page from with the word highlighted, and, where
// the occurrence has one, its hidden link group (next occurrence on the
// page, word index page, search page, contents page, next word page) and
// the occurrence's anchor.
void write_occurrence(LineWriter& out, const PageOccurrence& occurrence, const GroupLinks& group,
                      bool find_word);

}  // namespace docbase
