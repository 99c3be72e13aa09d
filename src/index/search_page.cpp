#include "index/search_page.h"

#include <charconv>
#include <string>

#include "core/addresses.h"
#include "core/field_order.h"
#include "core/highlight_script.h"
#include "core/work_files.h"
#include "index/page_pieces.h"
#include "index/search_phrase.h"
#include "platform/byte_pieces.h"
#include "platform/bytes.h"
#include "platform/record_file.h"

namespace docbase {
namespace {

// A word of a text line after its first:
// " <span id="[ID]_[OCC]"><a href="i_[G].htm#[ID]">[WORD]</a></span>".
template <typename Out>
void write_word_to(Out& out, const SearchOccurrence& occurrence, std::string_view group) {
  std::string_view id = occurrence.word_id.text();
  out.write(" <span id=\"");
  out.write(id);
  out.write("_");
  out.number(occurrence.occurrence);
  out.write("\"><a href=\"i_");
  out.write(group);
  out.write(".htm#");
  out.write(id);
  out.write("\">");
  out.write(occurrence.word);
  out.write("</a></span>");
}

}  // namespace

SearchPage::SearchPage(RunState& run, long long group, RandomSource& random,
                       std::size_t held_phrase_bytes)
    : run_(run),
      random_(random),
      group_(std::to_string(group)),
      page_(run.file("s_" + group_ + ".htm")),
      phrase_words_(run.folder, run.own_file(kPhraseWordsFile), held_phrase_bytes) {
  write_page_head(page_, run,
                  "<title>search.htm, content (only words) from input *.htm files</title>");
  write_highlight_script(page_, run);
  line_start_ = page_.size();
}

void SearchPage::take(const SearchOccurrence& occurrence) {
  if (!started_) {
    line_mark_ = occurrence.line;
    started_ = true;
  }
  if (occurrence.line == line_mark_) {
    add_to_line(occurrence);
  } else {
    begin_line(occurrence);
  }
}

void SearchPage::close() {
  end_line();
  page_.write_line("</body> <br>");
  page_.write_line("</html> <br>");
  page_.close();
  run_.written.record("s_" + group_ + ".htm", page_.size());
  phrase_words_.clear();
}

void SearchPage::add_to_line(const SearchOccurrence& occurrence) {
  std::string_view id = occurrence.word_id.text();
  constexpr std::size_t kFixedBytes = 64;
  std::size_t most = kFixedBytes + 2 * id.size() + group_.size() + occurrence.word.size() +
                     BytePieces::kLongestNumber;
  write_in_place(page_, most, [&](auto& to) { write_word_to(to, occurrence, group_); });
  note_page_end(occurrence.word);
  length_mark_ = phrase_words_.size();
  phrase_words_.add(occurrence.word);
  ++word_count_;
}

// A line that holds the end of a page's markup is not shown: only a word can
// bring "</html>" into it, since every "<" of the line's own pieces begins a
// tag of another name (and no word the pages give holds a "<").
void SearchPage::note_page_end(std::string_view word) {
  line_ends_page_ = line_ends_page_ || contains_lowered(word, "</html>");
}

// The line written so far ends with "<br>", or is taken back whole.
void SearchPage::end_line() {
  if (line_ends_page_) {
    page_.take_back(line_start_);
  } else {
    page_.write_line("<br>");
  }
  line_ends_page_ = false;
}

void SearchPage::begin_line(const SearchOccurrence& occurrence) {
  std::string_view id = occurrence.word_id.text();
  if (!had_line_change_) {
    link_word_id_ = id;
    had_line_change_ = true;
  }
  end_line();
  page_.write("<a href=\"i_");
  page_.write(group_);
  page_.write(".htm#");
  page_.write(link_word_id_);
  page_.write("\">i_");
  page_.write(group_);
  page_.write_line("</a>");
  page_.write("&nbsp <a href=\"index.htm#");
  page_.write(link_word_id_);
  page_.write_line("\">index</a>");
  page_.write("&nbsp <a href=\"files_list.htm#");
  page_.write(occurrence.page);
  page_.write("\"> Content (");
  page_.write(occurrence.page);
  page_.write_line(")</a>");
  link_word_id_ = id;
  draw_phrase();
  write_search_links();
  page_.write_line("<br><br>");
  // The new line's first word, shown twice.
  line_start_ = page_.size();
  page_.write("<span id=\"");
  write_anchor(id, occurrence.occurrence);
  page_.write("\">");
  page_.write(occurrence.word);
  page_.write(" &nbsp </span>&nbsp <a href=\"");
  write_index_link(id);
  page_.write("\">");
  page_.write(occurrence.word);
  page_.write("</a></span>");
  note_page_end(occurrence.word);
  phrase_words_.clear();
  phrase_words_.add(occurrence.word);
  word_count_ = 1;
  line_mark_ = occurrence.line;
}

void SearchPage::write_search_links() {
  const std::string& destination = run_.destination_address;
  if (!destination.empty()) write_search_link(destination, destination);
  const std::string& site = run_.target_site;
  if (!site.empty()) write_search_link(site, site);
  write_search_link({}, "web_search ");
}

// A web search for the line's phrase, restricted to site when one is given.
void SearchPage::write_search_link(std::string_view site, std::string_view label) {
  page_.write("&nbsp <a href=\"");
  page_.write(kSearchPrefix);
  if (word_count_ <= kLongestWholePhrase) {
    phrase_words_.write_to(page_);
  } else {
    page_.write(random_phrase_);
  }
  if (!site.empty()) {
    page_.write(" site:");
    page_.write(site);
  }
  page_.write("\"> ");
  page_.write(label);
  page_.write_line("</a>");
}

// The search phrase is all the line's words, or for a line of many words
// drawn from them.
void SearchPage::draw_phrase() {
  if (word_count_ > kLongestWholePhrase)
    random_phrase_ = random_phrase(phrase_words_, length_mark_, random_);
}

void SearchPage::write_anchor(std::string_view id, std::uint64_t occurrence) {
  page_.write(id);
  page_.write("_");
  page_.number(occurrence);
}

void SearchPage::write_index_link(std::string_view id) {
  page_.write("i_");
  page_.write(group_);
  page_.write(".htm#");
  page_.write(id);
}

}  // namespace docbase
