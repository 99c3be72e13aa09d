#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "core/run_state.h"
#include "core/word_id_texts.h"
#include "platform/random.h"
#include "platform/record_file.h"

namespace docbase {

// A word occurrence as the search page lists it.
struct SearchOccurrence {
  std::string_view page;
  std::uint64_t line = 0;
  std::string_view word;
  WordId word_id;
  std::uint64_t occurrence = 0;
};

// The search page of one group, s_[G].htm, fed the group's occurrences in
// document order: the text of its pages reduced to their words, a text line
// at a time. The words of the current line wait in the pending line until an
// occurrence of another line comes, which writes them and the link block of
// their line. The random source draws the search phrases of long lines; the
// group pass hands the same one to every search page.
class SearchPage {
 public:
  SearchPage(RunState& run, long long group, RandomSource& random);
  void take(const SearchOccurrence& occurrence);
  // The last line, without a link block, and the page's end.
  void close();

 private:
  void add_to_line(const SearchOccurrence& occurrence);
  void begin_line(const SearchOccurrence& occurrence);
  void write_search_links(std::string_view phrase);
  void write_search_link(std::string_view phrase, std::string_view site, std::string_view label);
  std::string_view search_phrase();
  void note_markup(std::string_view word);
  void write_pending_line();
  void add_phrase_word(const SearchOccurrence& occurrence);
  void append_anchor(std::string& out, std::string_view id, std::uint64_t occurrence) const;
  void append_index_link(std::string& out, std::string_view id) const;

  RunState& run_;
  RandomSource& random_;
  std::string group_;
  LineWriter page_;
  bool started_ = false;
  std::string pending_line_;
  std::uint64_t line_mark_ = 0;
  bool had_line_change_ = false;
  std::string link_word_id_;
  std::string phrase_words_;
  long long word_count_ = 0;
  std::size_t length_mark_ = 0;
  bool pending_may_end_page_ = false;  // a word of the pending line holds a "<"
  std::string random_phrase_;
};

}  // namespace docbase
