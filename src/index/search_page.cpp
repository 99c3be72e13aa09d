#include "index/search_page.h"

#include <charconv>
#include <string>

#include "core/addresses.h"
#include "core/field_order.h"
#include "core/highlight_script.h"
#include "index/page_pieces.h"
#include "index/search_phrase.h"
#include "platform/bytes.h"
#include "platform/record_file.h"

namespace docbase {

SearchPage::SearchPage(RunState& run, long long group, RandomSource& random)
    : run_(run),
      random_(random),
      group_(std::to_string(group)),
      page_(run.file("s_" + group_ + ".htm")) {
  write_page_head(page_, run,
                  "<title>search.htm, content (only words) from input *.htm files</title>");
  write_highlight_script(page_, run);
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
  write_pending_line();
  page_.write_line("</body> <br>");
  page_.write_line("</html> <br>");
  page_.close();
  run_.written.record("s_" + group_ + ".htm", page_.size());
}

void SearchPage::add_to_line(const SearchOccurrence& occurrence) {
  std::string_view id = occurrence.word_id.text();
  pending_line_.append(" <span id=\"");
  append_anchor(pending_line_, id, occurrence.occurrence);
  pending_line_.append("\"><a href=\"");
  append_index_link(pending_line_, id);
  pending_line_.append("\">").append(occurrence.word).append("</a></span>");
  note_markup(occurrence.word);
  length_mark_ = phrase_words_.size();
  add_phrase_word(occurrence);
}

// Only a word can bring "</html>" into the pending line: every "<" of the
// line's own pieces begins a tag of another name, and none ends in "<".
void SearchPage::note_markup(std::string_view word) {
  pending_may_end_page_ = pending_may_end_page_ || word.find('<') != std::string_view::npos;
}

void SearchPage::begin_line(const SearchOccurrence& occurrence) {
  std::string_view id = occurrence.word_id.text();
  if (!had_line_change_) {
    link_word_id_ = id;
    had_line_change_ = true;
  }
  write_pending_line();
  pending_line_ = "<span id=\"";
  append_anchor(pending_line_, id, occurrence.occurrence);
  pending_line_.append("\">").append(occurrence.word).append(" &nbsp </span>&nbsp <a href=\"");
  append_index_link(pending_line_, id);
  pending_line_.append("\">").append(occurrence.word).append("</a></span>");
  pending_may_end_page_ = false;
  note_markup(occurrence.word);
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
  write_search_links(search_phrase());
  page_.write_line("<br><br>");
  phrase_words_.clear();
  word_count_ = 0;
  add_phrase_word(occurrence);
  line_mark_ = occurrence.line;
}

void SearchPage::write_search_links(std::string_view phrase) {
  const std::string& destination = run_.destination_address;
  if (!destination.empty()) write_search_link(phrase, destination, destination);
  const std::string& site = run_.target_site;
  if (!site.empty()) write_search_link(phrase, site, site);
  write_search_link(phrase, {}, "web_search ");
}

// A web search for the phrase, restricted to site when one is given.
void SearchPage::write_search_link(std::string_view phrase, std::string_view site,
                                   std::string_view label) {
  page_.write("&nbsp <a href=\"");
  page_.write(kSearchPrefix);
  page_.write(phrase);
  if (!site.empty()) {
    page_.write(" site:");
    page_.write(site);
  }
  page_.write("\"> ");
  page_.write(label);
  page_.write_line("</a>");
}

std::string_view SearchPage::search_phrase() {
  if (word_count_ <= kLongestWholePhrase) return phrase_words_;
  random_phrase_ = random_phrase(phrase_words_, length_mark_, random_);
  return random_phrase_;
}

// A pending line holding the end of a page's markup is not shown.
void SearchPage::write_pending_line() {
  if (pending_may_end_page_ && contains_lowered(pending_line_, "</html>")) return;
  pending_line_.append("<br>");
  page_.write_line(pending_line_);
}

void SearchPage::add_phrase_word(const SearchOccurrence& occurrence) {
  phrase_words_ += trim_blanks(occurrence.word);
  phrase_words_ += ' ';
  ++word_count_;
}

void SearchPage::append_anchor(std::string& out, std::string_view id,
                               std::uint64_t occurrence) const {
  char digits[24];
  auto end = std::to_chars(digits, digits + sizeof digits, occurrence).ptr;
  out.append(id).append("_").append(digits, static_cast<std::size_t>(end - digits));
}

void SearchPage::append_index_link(std::string& out, std::string_view id) const {
  out.append("i_").append(group_).append(".htm#").append(id);
}

}  // namespace docbase
