#pragma once
#include <cstdint>
#include <string_view>

#include "platform/record_file.h"

namespace docbase {

// An indexed word occurrence as its annotated page shows it.
struct PageOccurrence {
  std::size_t position = 0;  // 1-based, in its line
  std::string_view word;
  std::string_view page;  // the page it stands on
  std::uint64_t word_id = 0;
  std::uint64_t occurrence = 0;
  // The highest occurrence number of its word on its page.
  std::uint64_t last_on_page = 0;
  std::string_view next_word_page;  // the next page that holds the word; empty for none
};

// Whether an occurrence gets a hidden link group and anchor after its span.
bool has_link_group(bool find_word, std::string_view word);

// The word span: a double click reopens the page with the word highlighted.
void write_word_span(LineWriter& out, const PageOccurrence& occurrence);

// The hidden link group (next occurrence on the page, word index page,
// search page, contents page, next word page) and the occurrence's anchor.
void write_link_group(LineWriter& out, const PageOccurrence& occurrence, long long group);

// What stands in a word's place on its annotated page: the span and, where
// the occurrence has one, its link group.
void write_occurrence(LineWriter& out, const PageOccurrence& occurrence, long long group,
                      bool find_word);

}  // namespace docbase
