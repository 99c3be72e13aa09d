#include "index/search_page.h"

#include <charconv>
#include <string>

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
}

void SearchPage::add_to_line(const SearchOccurrence& occurrence) {
  std::string_view id = occurrence.word_id.text();
  pending_line_.append(" <span id=\"");
  append_anchor(pending_line_, id, occurrence.occurrence);
  pending_line_.append("\"><a href=\"");
  append_index_link(pending_line_, id);
  pending_line_.append("\">").append(occurrence.word).append("</a></span>");
  length_mark_ = phrase_words_.size();
  add_phrase_word(occurrence);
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
  line_ = "<a href=\"";
  append_index_link(line_, link_word_id_);
  line_.append("\">i_").append(group_).append("</a>");
  page_.write_line(line_);
  line_ = "&nbsp <a href=\"index.htm#";
  line_.append(link_word_id_).append("\">index</a>");
  page_.write_line(line_);
  line_ = "&nbsp <a href=\"files_list.htm#";
  line_.append(occurrence.page).append("\"> Content (").append(occurrence.page).append(")</a>");
  page_.write_line(line_);
  link_word_id_ = id;
  write_search_links(search_phrase());
  page_.write_line("<br><br>");
  phrase_words_.clear();
  word_count_ = 0;
  add_phrase_word(occurrence);
  line_mark_ = occurrence.line;
}

void SearchPage::write_search_links(const std::string& phrase) {
  const std::string& destination = run_.destination_address;
  if (!destination.empty()) {
    line_ = "&nbsp <a href=\"";
    line_.append(search_address(phrase + " site:" + destination)).append("\"> ");
    line_.append(destination).append("</a>");
    page_.write_line(line_);
  }
  const std::string& site = run_.target_site;
  if (!site.empty()) {
    line_ = "&nbsp <a href=\"";
    line_.append(search_address(phrase + " site:" + site)).append("\"> ").append(site);
    line_.append("</a>");
    page_.write_line(line_);
  }
  line_ = "&nbsp <a href=\"";
  line_.append(search_address(phrase)).append("\"> web_search </a>");
  page_.write_line(line_);
}

std::string SearchPage::search_phrase() {
  if (word_count_ <= kLongestWholePhrase) return phrase_words_;
  return random_phrase(phrase_words_, length_mark_, random_);
}

// A pending line holding the end of a page's markup is not shown.
void SearchPage::write_pending_line() {
  if (contains_lowered(pending_line_, "</html>")) return;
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
