#include "index/word_index_page.h"

#include <utility>

#include "core/field_order.h"
#include "core/promotional_block.h"
#include "index/contents_page.h"
#include "index/page_pieces.h"

namespace docbase {
namespace {

constexpr long long kEntriesPerPromotion = 100;

}  // namespace

WordIndexPage::WordIndexPage(RunState& run, long long group, long long& entry_counter,
                             const std::vector<std::string>* contents_pages)
    : run_(run),
      group_(std::to_string(group)),
      entry_counter_(entry_counter),
      page_(run.file("i_" + group_ + ".htm")) {
  write_page_head(page_, run, "<title>index of key words</title>");
  write_promotional_block(page_);
  write_information_lines(page_);
  write_date_and_time_lines(page_);
  page_.write_line("<br><br>");
  if (contents_pages != nullptr) write_contents_page(run, *contents_pages);
  page_.write_line("<a href=\"files_list.htm\"> Content </a><br>");
  page_.write_line("<br>");
}

void WordIndexPage::add(IndexEntry entry) {
  if (has_pending_) write_entry(pending_);
  pending_ = std::move(entry);
  has_pending_ = true;
}

void WordIndexPage::close() {
  // The last entry stands alone: no links and not counted; with no entry at
  // all, an empty one.
  if (has_pending_) {
    write_entry_line(pending_, "<br>");
  } else {
    page_.write_line("<a href=\"#\" id=\"\"></a>&nbsp;&nbsp;&nbsp; (, 0)<br>");
  }
  page_.write_line("</body>");
  page_.write_line("</html>");
  page_.close();
  run_.written.record("i_" + group_ + ".htm", page_.size());
}

void WordIndexPage::write_entry_line(const IndexEntry& entry, std::string_view end) {
  line_ = "<a href=\"";
  line_.append(entry.page).append("#");
  append_word_id(line_, entry.word_id);
  line_.append("\" id=\"");
  append_word_id(line_, entry.word_id);
  line_.append("\">").append(entry.word).append("</a>&nbsp;&nbsp;&nbsp; (");
  line_.append(entry.page).append(", ").append(std::to_string(entry.count)).append(")");
  line_.append(end);
  page_.write_line(line_);
}

void WordIndexPage::write_entry(const IndexEntry& entry) {
  page_.write_line("<br>");
  write_entry_line(entry, "");
  line_ = "&nbsp;&nbsp;<a href=\"s_";
  line_.append(group_).append(".htm#");
  append_word_id(line_, entry.word_id);
  line_.append("_").append(std::to_string(entry.occurrence)).append("\">s_");
  line_.append(group_).append("</a>");
  page_.write_line(line_);
  line_ = "&nbsp;&nbsp;<a href=\"index.htm#";
  append_word_id(line_, entry.word_id);
  line_.append("\"> index</a>");
  page_.write_line(line_);
  line_ = "&nbsp;&nbsp;<a href=\"files_list.htm#";
  line_.append(entry.page).append("\"> Content </a>");
  page_.write_line(line_);
  const std::string& site = run_.target_site;
  if (!site.empty()) {
    line_ = "&nbsp;&nbsp; <a href=\"";
    line_.append(search_address(entry.word)).append(" site:").append(site).append("\"> ");
    line_.append(site).append("</a>");
    page_.write_line(line_);
  }
  // The counter runs over every word index page of the run, not per page.
  if (++entry_counter_ > kEntriesPerPromotion) {
    write_promotional_block(page_);
    page_.write_line("<br>");
    entry_counter_ = 0;
  }
}

}  // namespace docbase
