#include "index/word_index_page.h"

#include <utility>

#include "core/addresses.h"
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
  std::string_view id = entry.word_id.text();
  page_.write("<a href=\"");
  page_.write(entry.page);
  page_.write("#");
  page_.write(id);
  page_.write("\" id=\"");
  page_.write(id);
  page_.write("\">");
  page_.write(entry.word);
  page_.write("</a>&nbsp;&nbsp;&nbsp; (");
  page_.write(entry.page);
  page_.write(", ");
  page_.number(entry.count);
  page_.write(")");
  page_.write_line(end);
}

void WordIndexPage::write_entry(const IndexEntry& entry) {
  std::string_view id = entry.word_id.text();
  page_.write_line("<br>");
  write_entry_line(entry, "");
  page_.write("&nbsp;&nbsp;<a href=\"s_");
  page_.write(group_);
  page_.write(".htm#");
  page_.write(id);
  page_.write("_");
  page_.number(entry.occurrence);
  page_.write("\">s_");
  page_.write(group_);
  page_.write_line("</a>");
  page_.write("&nbsp;&nbsp;<a href=\"index.htm#");
  page_.write(id);
  page_.write_line("\"> index</a>");
  page_.write("&nbsp;&nbsp;<a href=\"files_list.htm#");
  page_.write(entry.page);
  page_.write_line("\"> Content </a>");
  const std::string& site = run_.target_site;
  if (!site.empty()) {
    page_.write("&nbsp;&nbsp; <a href=\"");
    page_.write(kSearchPrefix);
    page_.write(entry.word);
    page_.write(" site:");
    page_.write(site);
    page_.write("\"> ");
    page_.write(site);
    page_.write_line("</a>");
  }
  // The counter runs over every word index page of the run, not per page.
  if (++entry_counter_ > kEntriesPerPromotion) {
    write_promotional_block(page_);
    page_.write_line("<br>");
    entry_counter_ = 0;
  }
}

}  // namespace docbase
