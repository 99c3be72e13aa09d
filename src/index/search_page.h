#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "core/run_state.h"
#include "core/word_id_texts.h"
#include "index/phrase_words.h"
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
// at a time, each line followed by its link block. The words of a line are
// written as they come (however long the line), its phrase words kept for
// its search phrase (index/phrase_words.h); an occurrence of another line
// ends the line and writes its link block. A line found at its end to hold
// the end of a page's markup is taken back from the page. The random source draws the
// search phrases of long lines; the group pass hands the same one to every
// search page.
class SearchPage {
 public:
  // held_phrase_bytes: of a line's phrase words held; tests make it small.
  SearchPage(RunState& run, long long group, RandomSource& random,
             std::size_t held_phrase_bytes = PhraseWords::kHeldBytes);
  void take(const SearchOccurrence& occurrence);
  // The last line, without a link block, and the page's end.
  void close();

 private:
  void add_to_line(const SearchOccurrence& occurrence);
  void begin_line(const SearchOccurrence& occurrence);
  void draw_phrase();
  void write_search_links();
  void write_search_link(std::string_view site, std::string_view label);
  void note_page_end(std::string_view word);
  void end_line();
  void write_anchor(std::string_view id, std::uint64_t occurrence);
  void write_index_link(std::string_view id);

  RunState& run_;
  RandomSource& random_;
  std::string group_;
  LineWriter page_;
  bool started_ = false;
  std::uint64_t line_start_ = 0;  // where the line being written began on the page
  bool line_ends_page_ = false;   // it holds "</html>", and is taken back at its end
  std::uint64_t line_mark_ = 0;
  bool had_line_change_ = false;
  std::string link_word_id_;
  PhraseWords phrase_words_;
  long long word_count_ = 0;
  std::uint64_t length_mark_ = 0;
  std::string random_phrase_;
};

}  // namespace docbase
